#pragma once

#include "host/world/StaticNode.h"

namespace daytrip::mermaidpark {

class S_mountain;

/// The cave's stone door. It grinds up when the puzzle is solved; from then on taps move it.
class S_stoneDoor final : public StaticNode {
public:
    static constexpr std::string_view TAG = "S_stoneDoor";

    explicit S_stoneDoor(const Params& params);

    void onRender() override;
    void initData() override;
    void onEnterTransitionFinish() override;
    void onTouchBegan2(const Touch& touch) override;

    /// A door that is that way already does nothing, and does not call back.
    void openDoor(const std::function<void()>& callback);
    void closeDoor(const std::function<void()>& callback);
    bool isOpen() const { return _status == Open; }

private:
    enum Status { Closed = 1, Open = 2 };

    S_mountain& mountain() const;
    double travel() const { return ch() - 50; }
    void openDoorAction(const std::function<void()>& callback);
};

}  // namespace daytrip::mermaidpark
