#pragma once

// What the code of an item needs of the host. For .cpp files; headers include only their base.

#include <fmt/format.h>

#include "host/item/DynamicNode.h"
#include "host/role/Role.h"
#include "host/util/ActionFn.h"
#include "host/util/Chance.h"
#include "host/util/Display.h"
#include "host/util/Globals.h"
#include "host/util/PT.h"
#include "host/util/Sound.h"
#include "host/util/Tool.h"
#include "host/world/MivoTool.h"
