#pragma once

#include "engine/scene/Sprite.h"

namespace daytrip::parkwater {

/// The path of one of the park's own pictures: "shelf/1" is "parkwater/static/shelf/1.png".
std::string picturePath(std::string_view name);

/// Adds one of the park's pictures with its middle on a point.
Sprite& centrePicture(Node& parent, std::string_view name, Point position, double z = 0);
/// Adds one with the middle of its lower edge on a point.
Sprite& standPicture(Node& parent, std::string_view name, Point position, double z = 0);

}  // namespace daytrip::parkwater
