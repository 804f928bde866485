/*
 * Gives a loose item its look and behaviour from its catalogue row and its params. The tag and the
 * status choose the picture, and showLook brings the picture, the lamp's light and the visibility
 * of the contents into line with them, so a change of status has to go through setNodeStatus to be
 * seen. A tap either changes the status or spills the contents. Which things fit, and where they
 * stand, is left to Shelving.
 */
#include "host/item/CatalogueItem.h"

#include "engine/render/Pictures.h"
#include "engine/scene/Stage.h"
#include "host/Kit.h"
#include "host/item/Shelving.h"

namespace daytrip {

namespace {

constexpr SoundId kSwitchSound{26100006};
constexpr SoundId kOpenSound{26100004};
constexpr SoundId kShutSound{26100005};
constexpr SoundId kSpillSound{26100009};

constexpr double kFrontDepth = 900;
/// A flat plate also catches what is let go a little above it, this far on the screen at its size.
constexpr double kCatchAbove = 36;
constexpr Point kSpillOffset{24, 16};

/// The settings by which a layout row names a picture or a folder of pictures.
constexpr std::string_view kPictureKeys[] = {"imgName", "imgPath", "prePath", "imgPre", "perPath"};

}  // namespace

// Where both give a value, the params win over the row. The row is kept by reference and must
// outlive the item.
CatalogueItem::CatalogueItem(const Params& params, const ItemRow& row, bool ofItsOwnClass)
    : DynamicNode(params), _row(row), _ofItsOwnClass(ofItsOwnClass) {
    _typeName = row.typeName;
    _categoryName = row.category;
    _typeId = row.typeId;
    _isCanStopBird = row.perches;
    _name = params["name"].text(row.name);
    _tag = params["tag"].integer(row.tags.front());
    _status = params["status"].integer(row.status);
    _anchor = params["anchor"].point(row.anchor);
    _angle = params["angle"].number(params["rotate"].number());
    for (const std::string_view key : kPictureKeys) {
        const std::string path = params[key].text();
        std::string& given = path.ends_with(".png") ? _givenPicture : _givenFolder;
        // The first key that fits wins, for the picture and the folder separately: imgName "a.png"
        // and imgPath "b/" are both kept, but a later prePath "c/" is not.
        if (given.empty()) {
            given = path;
        }
    }
}

void CatalogueItem::loadDisplay() {
    _imgName = picturePath();
    DynamicNode::loadDisplay();
    if (_imgName.empty()) {
        contentSize(_row.size);
    }
    if (!_row.front.empty()) {
        _front = addOverlay(_row.front + ".png", kFrontDepth);
    }
    if (_row.tap == Tap::Lamp) {
        _light = addOverlay(ownPicture("_lit"), 1);
    }
    showLook();
}

void CatalogueItem::initData() {
    Shelving(*this).arrange();
    if (_row.tap == Tap::Opens) {
        // Applied again after arranging, so that a box that starts shut hides what it holds.
        showLook();
    }
    // Code may build an item into a holder that has long been set up.
    if (auto* holder = dynamic_cast<CatalogueItem*>(owner())) {
        Shelving(*holder).arrange();
    }
}

bool CatalogueItem::canBeTouch(Point) const {
    const auto* holder = dynamic_cast<const CatalogueItem*>(owner());
    // A finger cannot take out what a spilling holder contains; that waits for spill().
    return !_row.fixed && !(holder && holder->_row.tap == Tap::Spills);
}

bool CatalogueItem::staticJudgeNode(Movable& node) {
    return !isShut() && Shelving(*this).take(node);
}

bool CatalogueItem::takesDrops() const {
    // A class of its own may judge by rules of its own; the catalogue's only by its shelves.
    return !_row.holds.empty() || _ofItsOwnClass;
}

Rect CatalogueItem::dropArea() const {
    Rect area = DynamicNode::dropArea();
    // In the air it is the thing being dropped, which is judged by its true size.
    if (!_row.holds.empty() && getParent() != &MivoTool::mainLayer()) {
        // The area is in the item's own units, so the height is divided by its scale: at _size 0.5
        // it grows by 72, which shows as 36.
        area.height += kCatchAbove / _size;
    }
    return area;
}

void CatalogueItem::setNodeStatus(int status) {
    DynamicNode::setNodeStatus(status);
    showLook();
}

void CatalogueItem::onLifted() {
    // The constructor falls back on this param for the angle, so a tilt from the layout is cleared
    // here lest a rebuilt item lean again.
    if (_myInfo->params.has("rotate")) {
        saveParam("rotate", 0);
    }
    if (_row.liftedStatus != 0) {
        setNodeStatus(_row.liftedStatus);
    }
}

void CatalogueItem::onTapped() {
    if (_row.tap == Tap::Spills) {
        spill();
    } else if (_row.tap != Tap::Wobbles) {
        setNodeStatus(shownStatus() == 1 ? 2 : 1);
        // Read after the status has changed, so the sound fits the new state. A flipping item is
        // never shut and gets the opening sound.
        const SoundId lidSound = isShut() ? kShutSound : kOpenSound;
        soundEffect::playEffectsfx(_row.tap == Tap::Lamp ? kSwitchSound : lidSound);
    }
    feedback();
}

// What is taken out of a shut box was hidden in it.
void CatalogueItem::nodeTouchBegan(Movable& node) {
    if (_row.tap == Tap::Opens) {
        node.show();
    }
}

void CatalogueItem::showLook() {
    if (std::string path = picturePath(); path != _imgName) {
        _imgName = std::move(path);
        display(_imgName);
    }
    if (_light) {
        _light->visible(shownStatus() == 1);
    }
    if (_row.tap == Tap::Opens) {
        if (_front) {
            _front->visible(!isShut());
        }
        for (Movable* held : heldItems()) {
            held->visible(!isShut());
        }
    }
}

std::string CatalogueItem::ownPicture(std::string_view suffix) const {
    return _row.pictureOf(_tag, shownStatus()).append(suffix).append(".png");
}

Sprite& CatalogueItem::addOverlay(std::string_view path, double depth) {
    return D::img(path).anchor(0, 0).to(*this, depth);
}

std::vector<Item*> CatalogueItem::staticItemsAt(const Rect& world) {
    return MivoTool::getNodesByRect(world, {ItemKind::StaticNode});
}

int CatalogueItem::shownStatus() const {
    // Only 1 and 2 count as looks; with another status, such as 0, the row's own is shown.
    return _status == 1 || _status == 2 ? _status : _row.status;
}

std::string CatalogueItem::picturePath() const {
    if (!_givenPicture.empty() || _row.picture.empty()) {
        return _givenPicture;
    }
    std::string own = ownPicture();
    if (!_givenFolder.empty()) {
        // Only the file name is kept: "cups/d_cup_1.png" with the folder "pack/" gives
        // "pack/d_cup_1.png". A path without a slash is kept whole, since npos + 1 is 0. If the
        // given folder lacks the file, the row's own picture is used.
        std::string given = _givenFolder + own.substr(own.rfind('/') + 1);
        if (Stage::current().pictures().exists(given)) {
            return given;
        }
    }
    return own;
}

bool CatalogueItem::isShut() const {
    return _row.tap == Tap::Opens && shownStatus() == 1;
}

void CatalogueItem::spill() {
    // Measured once, so everything is dropped at the same spot: with right() 300 and y 100 that is
    // (324, 116).
    const Rect box = getBoundingBoxWorld();
    for (Movable* held : heldItems()) {
        soundEffect::playEffectsfx(kSpillSound);
        MivoTool::pickNode(*held);
        held->_judgeNode = this;
        held->placeStaticNode(Point{box.right(), box.y} + kSpillOffset);
    }
}

}  // namespace daytrip
