#pragma once

#include <map>

#include "host/item/Wearable.h"
#include "packs/market_parkwater/node/bath/Cubicle.h"

namespace daytrip::parkwater {

/// The fitting room. The curtain shuts on the role inside, at a tap or by itself, and opens on it
/// dressed in what the room offers, or else in a new outfit. Its `_status` is the curtain's state.
class S_fittingroom final : public Cubicle {
public:
    static constexpr std::string_view TAG = "S_fittingroom";

    explicit S_fittingroom(const Params& params);

    void loadOther() override;
    void initData() override;
    void onTouchBegan2(const Touch& touch) override;
    bool staticJudgeNode(Movable& node) override;
    void roleTouchBegan(Role& role) override;

    // Both answer whether the node is now inside.
    bool placeRoleToRoom(Role& role);
    bool placeNodeToRoom(Movable& node);

    /// Dresses `_roleNode` and opens the curtain. False, and no change, for an animal.
    bool replace();
    bool isRoleInside() const;

    Ref<Role> _roleNode;  ///< The last role put in; it may have left since.
    ActionHandle _autoAct;

private:
    /// In the order in which they are put on.
    enum class Kind { Outfit = 1, Hat, Handbag, ShoulderBag, Glasses };

    static std::optional<Kind> kindOf(const Item& item);

    void autoClose();
    void updateRoleNode();
    int updateLastClothesNode();
    int collectHeld();
    void offerTopOf(Movable& stack);
    void replaceCloth();
    void putOn(Wearable& item, Kind kind);
    Wearable* getRandomCloth();

    bool _isPlacingRoleToRoom = false;
    int _clothId = 0;
    std::map<Kind, Ref<Wearable>> _clothesNode;
};

}  // namespace daytrip::parkwater
