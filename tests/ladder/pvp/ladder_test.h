// The logged-in game of a player who has unlocked the ladders and owns every unit.
#pragma once

#include "ladder/league/league_test.h"
#include "ladder/pvp/board/pvp_popup.h"
#include "ladder/pvp/ladder.h"

class LadderTest : public LeagueTest {
protected:
    LadderTest() { Unlock(); }

    // Ten entries open the ladders; nine are not enough.
    static void Unlock() { Profile().stage.assign(10, 1); }
    static void MoveClock(int seconds) { Service<WallClock>().Move(TimeSpan::FromSeconds(seconds)); }

    // Uploads the team as it is now, so later changes to it are not in the claimed entry.
    void ClaimRank(int rank) {
        ASSERT_TRUE(Await(Network().Leaderboard_Replace(Ladder::lbIndex(), rank, Profile().GetPvpInfo_Str())));
    }
    void OpenLadder(eInGameType type = eInGameType::PVP) {
        // The mode comes first, because it tells the window which ladder to show.
        Game().PlayInGameType = type;
        Windows().Open<PvpPopup>();
        Settle();
        RunSeconds(kFadeSeconds);
    }
    void Back() {
        PressBack();
        RunSeconds(kFadeSeconds);
    }
};
