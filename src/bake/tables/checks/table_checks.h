// Everything that the game takes for granted about its tables among themselves.
#pragma once

#include "bake/tables/checks/match_checks.h"
#include "bake/tables/checks/mode_checks.h"
#include "bake/tables/checks/reward_checks.h"
#include "bake/tables/checks/unit_checks.h"

namespace bake {

inline void CheckTables(Checker& check) {
    CheckUnitTables(check);
    CheckMatchTables(check);
    CheckModeTables(check);
    CheckRewardTables(check);
}

}  // namespace bake
