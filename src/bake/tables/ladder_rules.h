// Makes PvpDummyTeamData: a stand-in team for each of the ladder's thousand ranks, strongest first. Each borrows a
// stage whose opponents wear units' looks, plays as those units with the power and grade that the opponents' stats
// amount to, and is named after a town and a mascot.
#pragma once

#include "bake/tables/table_sources.h"

namespace bake {

// What the game would show for a unit with these stats and no abilities.
int PowerOf(const std::array<int, kStatusCount>& stats, const UnitPowerScaleData& scale);

// Needs the stages.
void MakeLadderTeams(TableSources& sources);

}  // namespace bake
