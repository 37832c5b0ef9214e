// The goal and the reward of a ladder's daily mission, for the rules and for the window that shows them.
#pragma once

#include "data/tables/ladder_rows.h"

// Throws when the table has no such mission.
const PvpMissionData& PvpMissionRow(int type, int teamCount);
