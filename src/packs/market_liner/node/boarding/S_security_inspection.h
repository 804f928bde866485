#pragma once

#include "host/world/StaticNode.h"

namespace daytrip::liner {

/// One of the gate's two scanners: the far one (tag 1) or the near one (tag 2), which sends beams
/// across. A tap on either switches both.
class S_security_inspection final : public StaticNode {
public:
    static constexpr std::string_view TAG = "S_security_inspection";

    explicit S_security_inspection(const Params& params);

    void loadOther() override;
    void onTouchBegan2(const Touch& touch) override;
    bool staticJudgeNode(Movable& node) override;
    void onExitTransitionStart() override;

    void openEvent();
    void closeEvent();
    void showGreenLight();
    void hideGreenLight();

    bool _isOpen;

private:
    enum Tag { Far = 1, Near = 2 };

    struct Light {
        Ref<Sprite> plain;
        Ref<Sprite> _green;
        bool pulses = false;
    };

    void loadLight(Node& parent, Point pos, double depth, std::string_view suffix, bool pulses);
    void touchEvent();
    void saveState();
    void loadChains();
    void loadLine();
    void loadFlare();
    Sprite* createRay(std::string_view path, double x, int generation);
    void createLine(double x, int generation);
    void creatFlare(double x, int generation);
    static void lineEff(Sprite& beam, const Step& sendNext);
    static void flareEff(Sprite& flare, const Step& sendNext);

    std::vector<Light> _lights;  ///< The large one first.
    bool _greenShow;
    bool _canTouch = true;
    int _generation = 0;  ///< Chains that an earlier switching on has started die out.
};

}  // namespace daytrip::liner
