#pragma once

#include "host/shell/Pack.h"

namespace daytrip::skiresort {

const Pack& pack();
/// The classes that the layout's rows may name.
ItemTypes itemTypes();

}  // namespace daytrip::skiresort
