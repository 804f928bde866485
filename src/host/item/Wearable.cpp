/*
 * Handles clothing both on a role and lying about. The catalogue entry fixes slot, look and
 * pictures at construction; the role then does the wearing, while showWorn() switches the item's
 * own appearance and saves its status. Outfits lying about can also form a pile, in which each one
 * is held by the one below.
 */
#include "host/item/Wearable.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "host/role/Role.h"
#include "host/util/Tool.h"
#include "host/world/MivoTool.h"

namespace daytrip {

namespace {

// The order must match Slot, since the index is cast to it: "hat" is at 6, which is Slot::Hat.
// Names not listed here become Hand.
constexpr std::array<std::string_view, 9> kSlotNames{"outfit",  "vest", "bag",  "ring", "mask",
                                                     "glasses", "hat",  "clip", "hand"};
constexpr Point kStackStep{3, 8};
constexpr std::size_t kTallestStack = 5;

Wearable::Slot slotOf(const Value& kind) {
    const auto found = std::ranges::find(kSlotNames, kind["slot"].text());
    return found == kSlotNames.end() ? Wearable::Slot::Hand
                                     : static_cast<Wearable::Slot>(found - kSlotNames.begin());
}

/// A tag that has no look of its own borrows one, always the same.
const Value& lookOf(const Value& kind, int tag) {
    const Value::List& looks = kind["looks"].list();
    const auto found =
        std::ranges::find(looks, tag, [](const Value& look) { return look["tag"].integer(); });
    if (found != looks.end()) {
        return *found;
    }
    // With three looks, tag 7 borrows the one at index 7 % 3 = 1. The lower bound of 1 avoids a
    // remainder by zero when there are no looks.
    return kind["looks"][static_cast<std::size_t>(tag) % std::max<std::size_t>(looks.size(), 1)];
}

/// How many outfits lie under this one, itself included.
std::size_t stackHeight(Movable& top) {
    std::size_t count = 1;
    for (Item* below = top.owner(); below && below->as<Wearable>();
         below = below->as<Wearable>()->owner()) {
        ++count;
    }
    return count;
}

}  // namespace

// _look refers into `kind`, which must therefore outlive the item. _stem is built from _look, so
// _look has to stay declared before it; a borrowed look also brings its own picture number.
Wearable::Wearable(std::string_view type, const Value& kind, const Params& params)
    : DynamicNode(params),
      _slot(slotOf(kind)),
      _look(lookOf(kind, _tag)),
      _stem(fmt::format("{}{}", kind["folder"].text(), _look["tag"].integer())),
      _hasWornPicture(kind["wornPicture"].flag()) {
    _categoryName = fmt::format("d{}", type.substr(1));
    _imgName = _stem + ".png";
    _anchor = params["anchor"].point(kind["anchor"].point(kFoot));
    _status = Off;
}

void Wearable::initData() {
    for (Movable* stacked : heldItems()) {
        // Children with a saved position keep it; the others are put on the pile without a sound.
        if (!stacked->_myInfo->params.has("position")) {
            stack(*stacked, true);
        }
    }
}

bool Wearable::staticJudgeNode(Movable& node) {
    const bool hangs = owner() && owner()->isCategory("s_hanger");
    const bool onRole = owner() && owner()->isRole();
    // Just the top of a pile takes another outfit, as one that holds something refuses. The fifth
    // also refuses, because its height has reached the limit.
    if (_slot != Slot::Outfit || !node.isCategory(_categoryName) || hangs || onRole ||
        !heldItems().empty() || stackHeight(*this) >= kTallestStack ||
        !isTouchInside(node.getBoundingBoxWorld().center())) {
        return false;
    }
    stack(node, false);
    return true;
}

void Wearable::stack(Movable& node, bool quiet) {
    node.standOn(
        *this,
        {.pos = Point{cw() / 2, 0} + kStackStep, .z = 1, .high = 0, .size = 1, .noSnd = quiet});
}

void Wearable::head(RolePart& part, bool quiet) {
    part.getRole().wear(*this, quiet);
}

void Wearable::RoleNode(Role& role, bool quiet) {
    role.wear(*this, quiet);
}

void Wearable::replaceCloth(Role& role, Point /*pos*/) {
    role.wear(*this);
}

void Wearable::PartNode(RolePart& hand) {
    // Here the role holds the item in the given hand, whereas the three methods above have it
    // worn.
    hand.getRole().hold(*this, hand);
}

Point Wearable::wornOffset() const {
    return {_look["x"].number(), _look["y"].number()};
}

std::string Wearable::wornPicture() const {
    return _stem + "_worn.png";
}

void Wearable::showWorn(bool worn) {
    // Calls that change nothing stop here, so they neither save nor swap pictures.
    if (worn == _worn) {
        return;
    }
    _worn = worn;
    _status = worn ? Worn : Off;
    saveParam("status", _status);
    // A ride takes a hat off its rider; what is strapped on stays.
    _ignoreUpdatePlaceNode = worn && !isCategory("d_hat");
    // A worn outfit hides its own node and gives up touches; other items stay visible and at most
    // change picture.
    if (_slot == Slot::Outfit) {
        visible(!worn);
        _ignoreTouch = worn;
    } else if (_hasWornPicture) {
        display(worn ? wornPicture() : _imgName);
    }
    if (!worn) {
        // Undoes any tilt and makes the height scale match the width scale again.
        rotate(0).scaleY(scaleX());
    }
}

void Wearable::onPlaced() {
    if (!owner() || !owner()->isRole()) {
        showWorn(false);
    }
}

}  // namespace daytrip
