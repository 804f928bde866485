/*
 * Takes in one role at a time, shuts the curtain on it and dresses it. A dropped role goes through
 * placeRoleToRoom, which starts the countdown in autoClose; that or a tap shuts the curtain, and
 * S_curtain2 then calls replace. This gathers offers into _clothesNode, puts them on and opens the
 * curtain. The curtain writes its state into _status, and both ways in are barred unless that is
 * Open.
 */
#include "packs/market_parkwater/node/bath/S_fittingroom.h"

#include "engine/scene/Particles.h"
#include "host/Kit.h"
#include "packs/market_parkwater/layer/MainLayer.h"
#include "packs/market_parkwater/node/Parents.h"
#include "packs/market_parkwater/node/Picture.h"
#include "packs/market_parkwater/node/bath/Curtain.h"

namespace daytrip::parkwater {
namespace {

constexpr double kAutoCloseSeconds = 5;
constexpr int kOutfits = 37;
/// How far below the room a role's feet may be let go.
constexpr double kMargin = 50;
constexpr double kAnimalParentMargin = 110;

RolePart& freeHand(Role& role) {
    for (const int hand : {Role::LeftHand, Role::RightHand}) {
        if (!role.socket(hand)._placeNode) {
            return role.socket(hand);
        }
    }
    return role.socket(RD::number(+Role::LeftHand, +Role::RightHand));
}

}  // namespace

S_fittingroom::S_fittingroom(const Params& params) : Cubicle(params) {
    _categoryName = "s_fitting_room";
    _status = params["status"].integerIn(Curtain::Open, Curtain::Shut, Curtain::Open);
}

void S_fittingroom::loadOther() {
    contentSize({320, 430});
    centrePicture(*this, "bathroom/1_4", {187.3, 328.9});
    mainLayer()._fittingRoom = this;
}

void S_fittingroom::initData() {
    Cubicle::initData();
    // A role loaded with the room has not passed through placeRoleToRoom, so it is taken up here;
    // otherwise the curtain would shut on it and dress nobody.
    for (Role* role : heldRoles()) {
        _roleNode = role;
    }
}

void S_fittingroom::onTouchBegan2(const Touch& touch) {
    _autoAct.stop();
    Cubicle::onTouchBegan2(touch);
}

// _roleNode is kept when a role leaves, so its parent decides.
bool S_fittingroom::isRoleInside() const {
    return _roleNode && _roleNode->getParent() == this;
}

// Within the room's width the answer is true even for a refused node. placeNodeToRoom sends such a
// thing to the floor itself; placeRoleToRoom leaves that to this method.
bool S_fittingroom::staticJudgeNode(Movable& node) {
    // What only brushes a wall is meant for the shower or the shelf.
    const double x = dropPoint(node.getBoundingBoxWorld()).x;
    if (x <= 0 || x >= cw()) {
        return false;
    }
    if (!node.isRole()) {
        placeNodeToRoom(node);
    } else if (!placeRoleToRoom(*node.asRole())) {
        node.placeFloor();
    }
    return true;
}

bool S_fittingroom::placeRoleToRoom(Role& role) {
    if (std::exchange(_isPlacingRoleToRoom, true)) {
        return false;
    }
    // The flag is cleared after 0.2 seconds even when the checks below turn the role away.
    plan([this] { _isPlacingRoleToRoom = false; }, 0.2);
    // With the room's bottom at 300, an ordinary role's feet must be above 250, an animal parent's
    // above 190.
    const double margin = isAnimalParent(role) ? kAnimalParentMargin : kMargin;
    if (_status != Curtain::Open || role.getBottomY() <= getBottomY() - margin) {
        return false;
    }
    // Must come before placeNode, or the newcomer would be among heldRoles and be put out too.
    updateRoleNode();
    role.placeNode(*this, {.pos = {cw() / 2 - 5, 50}, .size = kInsideScale * role._size});
    _roleNode = role;
    autoClose();
    return true;
}

bool S_fittingroom::placeNodeToRoom(Movable& node) {
    const Rect box = node.getBoundingBoxWorld();
    const Point foot = dropPoint(box);
    if (_status != Curtain::Open || foot.x <= 0 || foot.x >= cw()) {
        node.placeFloor();
        return false;
    }
    standOnFloor(node, foot, box.width, 60, 280);
    return true;
}

// There is room for one: whoever is inside steps out to one side.
void S_fittingroom::updateRoleNode() {
    for (Role* role : heldRoles()) {
        const Rect box = getBoundingBoxWorld();
        // Even odds: within 20 of the left edge, or from 10 short of the right edge to 30 past it.
        const double offset =
            RD::number(1, 2) == 1 ? RD::number(-20, 20) : box.width + RD::number(-10, 30);
        const Point outside = box.origin() + Point{offset, -30 * MARKET_BG_SCALE2};
        role->placeFloor(MivoTool::rootNode().convertToNodeSpace(outside));
    }
}

void S_fittingroom::roleTouchBegan(Role& role) {
    for (const Ref<RolePart>& part : role._partNode) {
        part->_ignoreDetect = false;
    }
}

void S_fittingroom::autoClose() {
    // An earlier countdown is dropped, so a newcomer gets the full five seconds. The state is
    // tested again at the end, since the role may have left or the curtain been shut.
    _autoAct.stop();
    _autoAct = line({delay(kAutoCloseSeconds), fn([this] {
                         if (_status == Curtain::Open && isRoleInside() && _curtain) {
                             _curtain->closeDoor();
                         }
                     })});
}

// Needs _roleNode set, which S_curtain2::onShut ensures through isRoleInside. openDoor does
// nothing while the curtain moves, so call this only once it hangs still.
bool S_fittingroom::replace() {
    if (_roleNode->_isSpecialRole || isAnimalParent(*_roleNode)) {
        return false;
    }
    if (updateLastClothesNode() == 0) {
        _clothesNode[Kind::Outfit] = getRandomCloth();
    }
    replaceCloth();
    _roleNode->roleInitHair();
    line({delay(0.2), fn([this] {
              Tool::createParticle("shiyijiandakai", *this).z(340).p(cw() / 2, ch() / 2 - 10);
              _curtain->openDoor();
          })});
    return true;
}

std::optional<S_fittingroom::Kind> S_fittingroom::kindOf(const Item& item) {
    constexpr std::pair<std::string_view, Kind> clothesStatusTable[] = {
        {"d_clothes", Kind::Outfit},
        {"d_hat", Kind::Hat},
        {"d_handbag", Kind::Handbag},
        {"d_handbag2", Kind::ShoulderBag},
        {"d_glasses", Kind::Glasses}};
    for (const auto& [category, kind] : clothesStatusTable) {
        if (item.isCategory(category)) {
            return kind;
        }
    }
    return {};
}

// Later offers win: what the role holds over what lies here, and that over what hangs here.
int S_fittingroom::updateLastClothesNode() {
    _clothesNode.clear();
    std::vector<Movable*> offered;
    for (const Item* hanger : childrenOf<Item>()) {
        if (hanger->isCategory("s_hanger")) {
            std::ranges::copy(hanger->heldItems(), std::back_inserter(offered));
        }
    }
    std::ranges::copy(childrenOf<DynamicNode>(), std::back_inserter(offered));
    for (Movable* stack : offered) {
        offerTopOf(*stack);
    }
    // collectHeld must run after the loop for its picks to win. Two hats lying here and one in a
    // hand count as 3, though only the held one is put on.
    return static_cast<int>(offered.size()) + collectHeld();
}

// The bottom and top of a stack must be of one kind, and the top is taken; a hat with a handbag on
// it offers nothing.
void S_fittingroom::offerTopOf(Movable& stack) {
    Movable& top = MivoTool::getTopNode(stack);
    if (const std::optional<Kind> kind = kindOf(stack); kind && kind == kindOf(top)) {
        _clothesNode[*kind] = top.as<Wearable>();
    }
}

// What is already in its place stays there: a hat or glasses on the head, a handbag in a hand.
// With an outfit in each hand the right one wins, being read last.
int S_fittingroom::collectHeld() {
    int count = 0;
    for (const int socket : {Role::OnHead, Role::LeftHand, Role::RightHand}) {
        const Ref<Movable>& held = _roleNode->socket(socket)._placeNode;
        Movable* top = held ? &MivoTool::getTopNode(*held) : nullptr;
        const std::optional<Kind> kind = top ? kindOf(*top) : std::nullopt;
        const bool isInPlace = socket == Role::OnHead ? kind == Kind::Hat || kind == Kind::Glasses
                                                      : kind == Kind::Handbag;
        if (kind && !isInPlace) {
            _clothesNode[*kind] = top->as<Wearable>();
            ++count;
        }
    }
    return count;
}

void S_fittingroom::replaceCloth() {
    for (const auto& [kind, item] : _clothesNode) {
        if (item) {
            putOn(*item, kind);
        }
    }
}

// The item's record moves to the role with it, and its holder is told that it has gone.
void S_fittingroom::putOn(Wearable& item, Kind kind) {
    Role& role = *_roleNode;
    switch (kind) {
        case Kind::Outfit:
            item.replaceCloth(role, {50, 100});
            break;
        case Kind::Hat:
        case Kind::Glasses:
            item.head(role.socket(Role::OnHead), true);
            break;
        case Kind::Handbag:
            item.PartNode(freeHand(role));
            break;
        case Kind::ShoulderBag:
            item.RoleNode(role);
            break;
    }
}

// Goes through the outfits in turn: 36 gives 37, and 37 wraps to 1. Only the worn one is skipped,
// so the loop ends by its second pass.
Wearable* S_fittingroom::getRandomCloth() {
    const Movable* worn = _roleNode->getClothesNode();
    do {
        _clothId = _clothId % kOutfits + 1;
    } while (worn && worn->_tag == _clothId);
    const Params params{
        {"tag", _clothId}, {"status", 2}, {"position", Point{183.5, 104.4}}, {"isNew", true}};
    return MivoTool::loadDynamic("D_clothes", params, *this).as<Wearable>();
}

}  // namespace daytrip::parkwater
