// What the stages, the side modes, the ladder and the league need of their tables.
#pragma once

#include "bake/tables/checks/checker.h"

namespace bake {

void CheckModeTables(Checker& check);

}  // namespace bake
