/*
 * Carries roles, and on some kinds items, at the spots that its kind entry lists. A dropped node
 * goes through staticJudgeNode, which checks the area and hands it to takeRole or takeItem; both
 * need a free spot from freeSeatNear. The status is the folding state of a seat that folds, and on
 * a seat with jets it tells whether they run. setNodeStatus saves it, so initData can start the
 * jets again.
 */
#include "host/item/Seat.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "host/role/Role.h"
#include "host/util/Display.h"
#include "host/util/Sound.h"

namespace daytrip {

namespace {

constexpr double kRiderZ = 10;
constexpr double kFrontZ = 20;
/// A role is taken while its feet are no further below the seat's foot, or above its top.
constexpr double kLowestFeet = -50;
constexpr double kAboveTop = 50;
/// A seat is taken while something is nearer to it than this.
constexpr double kSeatRadius = 45;
constexpr double kWidestItem = 110;
constexpr double kJetOverlap = 6;
constexpr double kJetPulse = 0.15;
constexpr double kMotorSeconds = 2;

}  // namespace

Seat::Seat(std::string_view type, const Value& kind, const Params& params)
    : DynamicNode(params),
      _kind(kind),
      _folder(params["prePath"].text(params["imgPath"].text(kind["folder"].text()))) {
    _categoryName = fmt::format("d{}", type.substr(1));
    _canPlaceRole = true;
    // With no status in the params or the kind, a folding seat starts open and any other one
    // folded.
    _status =
        params["status"].integerIn(Folded, Open, kind["status"].integer(folds() ? Open : Folded));
    if (folds() || _imgName.empty()) {
        _imgName = picture();
    }
}

/// A folding seat has a picture for each status, any other one for each tag.
std::string Seat::picture() const {
    // Tags wrap round the looks: with 3 looks, tag 5 gives (5 - 1) % 3 + 1 = 2, and a tag below 1
    // counts as 1.
    const int look = (std::max(_tag, 1) - 1) % _kind["looks"].integer(1) + 1;
    return fmt::format("{}{}.png", _folder, folds() ? _status : look);
}

void Seat::loadOther() {
    if (_kind.has("front")) {
        D::img(_kind["front"].text()).to(*this, kFrontZ).p(center());
    }
}

void Seat::initData() {
    for (Movable* node : heldItems()) {
        if (!node->_myInfo->params.has("position")) {
            node->standOn(*this, {.pos = itemPoint(*node, 0), .high = 0, .noSnd = true});
        }
    }
    if (_kind.has("jet")) {
        // Jets come back only with a rider aboard; otherwise this also sets the status to folded.
        showJets(_status == Open && getRoleNum() > 0);
    }
}

int Seat::getRoleNum() const {
    return static_cast<int>(heldRoles().size());
}

bool Seat::staticJudgeNode(Movable& node) {
    const Point at = dropPoint(node.getBoundingBoxWorld());
    if ((folds() && _status == Folded) || at.x < 0 || at.x > cw() || at.y > ch() + kAboveTop) {
        return false;
    }
    Role* role = node.asRole();
    return role ? takeRole(*role, at) : takeItem(node, at);
}

std::optional<Point> Seat::freeSeatNear(double x) const {
    std::optional<Point> nearest;
    for (const Value& entry : _kind["seats"].list()) {
        const Point seat = entry.point();
        const bool taken = std::ranges::any_of(heldItems(), [&](const Movable* node) {
            // A single seat is full as soon as anything is held, wherever it stands. With several,
            // a thing at x 100 blocks a seat at 60 but not one at 150.
            return _kind["seats"].list().size() == 1 || std::abs(node->px() - seat.x) < kSeatRadius;
        });
        if (!taken && (!nearest || std::abs(seat.x - x) < std::abs(nearest->x - x))) {
            nearest = seat;
        }
    }
    return nearest;
}

bool Seat::takeRole(Role& role, Point at) {
    std::optional<Point> seat = freeSeatNear(at.x);
    if (!seat || at.y < kLowestFeet) {
        return false;
    }
    if (_kind["pose"].text() == "sit") {
        // Asked for only after the checks, so a role that is turned away is not told to sit.
        seat->y -= role.sitAction();
    }
    role.placeNode(*this, {.pos = *seat, .z = kRiderZ});
    return true;
}

/// Snow tubes pile up; anything else stands where a role would sit.
Point Seat::itemPoint(const Movable& item, double x) const {
    if (item.isCategory(_categoryName) && _kind.has("stackStep")) {
        return {cw() / 2, _kind["stackStep"].number()};
    }
    // During initData the item is already held and fills a single seat itself, so the first seat
    // in the list is the fallback.
    return freeSeatNear(x).value_or(_kind["seats"][std::size_t{0}].point());
}

bool Seat::takeItem(Movable& item, Point at) {
    const bool piles = item.isCategory(_categoryName) && _kind.has("stackStep");
    // The width counts at the item's scale: 200 wide at _size 0.5 is 100 and fits, 120 at full
    // size does not.
    const bool rests =
        _kind["holdsItems"].flag() && !item._canPlaceRole && item.cw() * item._size <= kWidestItem;
    // Even an item that piles up needs a free spot, so a full seat takes nothing more.
    if (!(piles || rests) || at.y < 0 || !freeSeatNear(at.x)) {
        return false;
    }
    item.standOn(*this, {.pos = itemPoint(item, at.x), .z = kRiderZ});
    return true;
}

void Seat::roleTouchBegan(Role& /*role*/) {
    if (_kind.has("jet")) {
        showJets(false);
    }
}

void Seat::setNodeStatus(int status) {
    _status = status == Open ? Open : Folded;
    saveParam("status", _status);
    if (folds()) {
        _imgName = picture();
        display(_imgName);
    }
}

void Seat::openAction() {
    if (_kind.has("jet")) {
        showJets(true);
    }
    if (_kind["motor"].flag()) {
        sound::voiceFadeOut(soundEffect::playEffectsfx(sfx::kMotor), kMotorSeconds);
    }
    for (Role* rider : heldRoles()) {
        if (rider->isStanding()) {
            rider->surfAction();
        } else {
            rider->parkHappyAction();
        }
    }
}

void Seat::surfboardAction(Role& role) {
    role.surfAction();
}

void Seat::stopSurfboardAction(Role& role) {
    role.stopSurfAction();
}

void Seat::showJets(bool on) {
    setNodeStatus(on ? Open : Folded);
    // The old picture goes first, so that a second call does not leave two.
    _jets.remove();
    if (on) {
        _jets = D::img(_kind["jet"].text()).to(*this, -1).anchor(0.5, 1).p(cw() / 2, kJetOverlap);
        _jets->cycle({scaleTo(kJetPulse, 1.04, 0.88), scaleTo(kJetPulse, 1)});
    }
}

void Seat::onLifted() {
    // It may have been leaning against something.
    _angle = 0;
    rotate(0);
    if (_kind.has("jet")) {
        showJets(false);
    }
    // openAction may have started either action, depending on whether the rider stood, so both are
    // stopped.
    for (Role* rider : heldRoles()) {
        rider->stopSurfAction();
        rider->stopParkHappyAction();
    }
}

void Seat::onTapped() {
    // A seat with something on it stays open, whatever is tapped.
    if (folds() && heldItems().empty()) {
        setNodeStatus(_status == Open ? Folded : Open);
        soundEffect::playEffectsfx(_status == Open ? sfx::kDoorOpen : sfx::kDoorClose);
    }
}

}  // namespace daytrip
