#pragma once

#include "host/item/CatalogueItem.h"

namespace daytrip {

/// A cat, a monkey or a gull. It sleeps in a bed until it is lifted, and a bath washes its mud off.
class Pet : public CatalogueItem {
public:
    enum Status { Awake = 1, Asleep = 2 };

    Pet(const Params& params, const ItemRow& row);

    void loadOther() override;
    void cleanBlot(double seconds) override;
    bool canSleep() const override { return true; }
    void play_sleep() override { setNodeStatus(Asleep); }
    void recovery() override { setNodeStatus(Awake); }

protected:
    void onLifted() override;

private:
    Ref<Sprite> _blot;
};

}  // namespace daytrip
