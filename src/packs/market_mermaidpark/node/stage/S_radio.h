#pragma once

#include "packs/common/Speaker.h"

namespace daytrip::mermaidpark {

/// The radio. A tap switches the park's music and the notes that fly from it.
class S_radio final : public Speaker {
public:
    static constexpr std::string_view TAG = "S_radio";

    explicit S_radio(const Params& params);

    void loadOther() override;
    void onTouchBegan2(const Touch&) override { toggle(); }
    bool staticJudgeNode(Movable& node) override;

private:
    void placeFixPos(Movable& node);
};

}  // namespace daytrip::mermaidpark
