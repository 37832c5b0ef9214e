// Makes the computer opponents of the league: for each room grade some clubs with nine teams, built as a player of
// that grade might build them. They borrow the names and kits of the ladder's stand-in teams.
#pragma once

#include <string>

#include "bake/tables/table_sources.h"

namespace bake {

// The JSON that the game server is given.
std::string MakeLeagueOpponents(const TableSources& sources);

}  // namespace bake
