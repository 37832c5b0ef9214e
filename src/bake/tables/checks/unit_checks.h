// What the roster needs of the unit, costume, collection and draw tables.
#pragma once

#include "bake/tables/checks/checker.h"

namespace bake {

void CheckUnitTables(Checker& check);

}  // namespace bake
