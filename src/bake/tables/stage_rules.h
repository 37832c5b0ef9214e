// Makes StageData and StageUnitData from rules/Chapters.csv and rules/Teams.csv. Every stage gets three opponents of
// its own, so stage n plays the rows from 3n on.
#pragma once

#include "bake/tables/table_sources.h"

namespace bake {

void MakeStages(TableSources& sources);

}  // namespace bake
