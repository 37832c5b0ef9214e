// Turns the game type that the lobby or a ladder chose into the plain facts of a two-team match: title, map, scores and
// opponents. On the way it notes in the running mode's play-end record what kind of play this is.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "data/enums/position_type.h"
#include "profile/pvp_info.h"

namespace InGame {

struct InGameInfo {
    static constexpr int kNobody = -1;

    int Team(ePositionType position) const { return std::array{team_0, team_1, team_2}.at(ToInt(position)); }
    int TeamStat(ePositionType position) const {
        return std::array{team_stat_0, team_stat_1, team_stat_2}.at(ToInt(position));
    }

    int endScore = 0;
    int mapId = 0;  // From 1.
    int score1 = 0;
    int score2 = 0;
    // The opponents by position: rows of `StageUnitData`, or units where another player's team is met.
    int team_0 = 0;
    int team_1 = 0;
    int team_2 = 0;
    // Added to each stat of a stage unit.
    int team_stat_0 = 0;
    int team_stat_1 = 0;
    int team_stat_2 = 0;
    std::string teamName;
    std::string title;
};

class InGameHelper {
public:
    // A ladder match draws its map anew on every call.
    static InGame::InGameInfo InGameInfo();

    // The other player's name and the three units that play this match. Nothing outside the ladders and the league.
    static std::optional<PvpInfo> OpponentSnapshot();
    // The account's nickname, or the default team name when logged out.
    static std::string UserTeamName();
};

}  // namespace InGame
