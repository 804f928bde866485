#pragma once

#include "host/world/StaticNode.h"

namespace daytrip::mermaidpark {

/// A spotlight on the stage's truss or floor. It swings while it is lit; a tap switches it.
class S_spotlight final : public StaticNode {
public:
    static constexpr std::string_view TAG = "S_spotlight";

    explicit S_spotlight(const Params& params);

    void loadOther() override;
    void initData() override;
    void onTouchBegan2(const Touch& touch) override;

    void openLight(bool noSound = false);
    void closeLight(bool noSound = false);
    bool isLit() const { return _status == On; }

private:
    enum Type { Ceiling = 1, Floor = 2 };
    enum Status { On = 1, Off = 2 };

    void changeStatus(Status status) { setNodeStatus(status); }
    void dealWithFilp();
    void doRotateAction();
    void fadeBeams(const Steps& fade);
    void showOff();

    int _type;
    bool _isFlipX;
    std::string _prePath;
    Ref<Sprite> _lamp;
    Ref<Sprite> _bracket;
    Ref<Sprite> _light;
    Ref<Sprite> _light2;
};

}  // namespace daytrip::mermaidpark
