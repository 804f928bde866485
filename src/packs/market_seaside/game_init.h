#pragma once

#include "host/shell/Pack.h"

namespace daytrip::seaside {

const Pack& pack();
/// The classes that the layout's rows may name.
ItemTypes itemTypes();

}  // namespace daytrip::seaside
