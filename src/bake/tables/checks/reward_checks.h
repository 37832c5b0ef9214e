// What the lobby needs of the global parameters, the missions, the attendance rewards and its other lists.
#pragma once

#include "bake/tables/checks/checker.h"

namespace bake {

void CheckRewardTables(Checker& check);

}  // namespace bake
