/*
 * Adds to the shared toilet the seat position, the pumping and the news to the door that someone
 * is inside. Sitting down reports the door as in use, and lifting the sitter reports it as vacant.
 */
#include "packs/market_mermaidpark/node/toilet/S_closestool.h"

#include "host/Kit.h"
#include "packs/market_mermaidpark/layer/MainLayer.h"
#include "packs/market_mermaidpark/node/toilet/S_toilet_door.h"

namespace daytrip::mermaidpark {
namespace {

constexpr double kSeatedScale = 0.85;
constexpr double kWidestSitter = 240;

void tellDoor(S_toilet_door::Use use) {
    // Without a registered door there is nobody to tell, and the toilet still works.
    if (const Ref<S_toilet_door>& door = mainLayer()._toiletDoor) {
        door->changeStatus(use);
    }
}

}  // namespace

S_closestool::S_closestool(const Params& params) : S_baseClosestool(params) {}

void S_closestool::onRender() {
    S_baseClosestool::onRender();
    mainLayer()._closestool = this;
}

void S_closestool::initData() {
    S_baseClosestool::initData();
    for (Role* role : heldRoles()) {
        // Roles loaded on the seat do not pass through judgeRoleNode, so the flag is set again
        // here.
        role->setIgnoreDetect(true);
    }
}

S_closestool::Seat S_closestool::judgeRoleNode(Role& role, Point) {
    const double sitOffset = role.sitAction();
    role.play_amazed();
    partNodeFall(role);
    feedback();
    // Ends an earlier pumping before the new one starts.
    stopPumpAct();
    pumping(1.5);
    tellDoor(S_toilet_door::InUse);
    // A larger sitOffset seats the role lower: with 10, an adult is at y 57 and others at 62.
    return {{54, (role.isCategory("adult") ? 67 : 72) - sitOffset}, kSeatedScale};
}

void S_closestool::partNodeFall(Role& role) {
    if (role.getCascadeBoundingBox().width >= kWidestSitter) {
        role.roleNodeFall();
    } else {
        role.setIgnoreDetect(true);
    }
}

void S_closestool::roleTouchBegan(Role& role) {
    // A standing role never took the seat, so neither the toilet nor the door changes.
    if (role.isStanding()) {
        return;
    }
    _canTouch = true;
    role.setIgnoreDetect();
    role.recovery();
    tellDoor(S_toilet_door::Vacant);
}

}  // namespace daytrip::mermaidpark
