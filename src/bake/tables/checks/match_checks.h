// What a match needs of the ball, flight, skill and stat tables, so that no lookup fails in mid-rally.
#pragma once

#include "bake/tables/checks/checker.h"

namespace bake {

void CheckMatchTables(Checker& check);

}  // namespace bake
