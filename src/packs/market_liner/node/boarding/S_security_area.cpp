/*
 * Turns the scanners green when something is put down between them and ends the green once the
 * spot is empty. It reaches them through the list in the main layer, where it also registers
 * itself. Lifting a node or a role leads to hideGreen.
 */
#include "packs/market_liner/node/boarding/S_security_area.h"

#include "host/Kit.h"
#include "packs/market_liner/layer/MainLayer.h"
#include "packs/market_liner/node/boarding/S_security_inspection.h"

namespace daytrip::liner {
namespace {
constexpr SoundId kPassSound{26115029};
}  // namespace

S_security_area::S_security_area(const Params& params) : StaticNode(params) {
    _categoryName = "s_security_area";
    _canPlaceRole = true;
}

void S_security_area::loadOther() {
    contentSize({160, 150});
    mainLayer()._securitArea = this;
}

void S_security_area::initData() {
    for (Movable* node : heldItems()) {
        MivoTool::changeParentToRootNode(*node, *this);
    }
}

bool S_security_area::staticJudgeNode(Movable& node) {
    const Point pos = dropPoint(node.getBoundingBoxWorld());
    if (pos.x <= 0 || pos.x >= cw() || pos.y <= 0) {
        return false;
    }
    node.standOn(*this, {.pos = pos, .high = 0});
    showGreen();
    MivoTool::changeParentToRootNode(node, *this);
    return true;
}

void S_security_area::showGreen() {
    const auto& units = mainLayer()._securityTb;
    // The first unit answers for the whole list, so the sound plays once for a drop, and not while
    // that unit is off.
    if (!units.empty() && units.front()->_isOpen) {
        soundEffect::playEffectsfx(kPassSound);
    }
    for (const Ref<S_security_inspection>& unit : units) {
        // Units that are off are told too, as they remember it for when they are switched on.
        unit->showGreenLight();
    }
}

void S_security_area::hideGreen() {
    // With two things in the area, lifting one leaves the lights green.
    if (heldItems().empty()) {
        for (const Ref<S_security_inspection>& unit : mainLayer()._securityTb) {
            unit->hideGreenLight();
        }
    }
}

}  // namespace daytrip::liner
