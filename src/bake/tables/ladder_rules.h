// Makes PvpDummyTeamData: a stand-in team for each of the ladder's thousand ranks, falling from the strongest. Each
// borrows a stage whose opponents wear units' looks, plays as those units with the power and grade that the opponents'
// stats amount to, and is named after a town and a mascot. Neighbouring ranks take turns among the stages of about
// their power, as players of about the same power would stand side by side.
#pragma once

#include "bake/tables/table_sources.h"

namespace bake {

// What the game would show for a unit with these stats and no abilities.
int PowerOf(const std::array<int, kStatusCount>& stats, const UnitPowerScaleData& scale);

// Needs the stages.
void MakeLadderTeams(TableSources& sources);

}  // namespace bake
