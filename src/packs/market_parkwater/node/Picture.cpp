/*
 * Turns short picture names into paths and adds the pictures to a parent. `standPicture` goes
 * through `centrePicture` and then only moves the anchor to `kFoot`.
 */
#include "packs/market_parkwater/node/Picture.h"

#include "host/Kit.h"

namespace daytrip::parkwater {

std::string picturePath(std::string_view name) {
    return fmt::format("parkwater/static/{}.png", name);
}

Sprite& centrePicture(Node& parent, std::string_view name, Point position, double z) {
    return D::img(picturePath(name)).to(parent, z).p(position);
}

Sprite& standPicture(Node& parent, std::string_view name, Point position, double z) {
    return centrePicture(parent, name, position, z).anchor(kFoot);
}

}  // namespace daytrip::parkwater
