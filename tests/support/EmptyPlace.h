#pragma once

#include "drive/Driver.h"

namespace daytrip {

/// Options for a game whose only place is a bare floor two screens wide. It goes by "seaside", and
/// so has that place's picker card and starting roles.
Driver::Options withEmptyPlace();

}  // namespace daytrip
