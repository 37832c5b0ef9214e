// The logged-in game of a player who owns every unit, with the league's remote values fetched.
#pragma once

#include "data/gstring.h"
#include "drive/sight.h"
#include "engine/io/wall_clock.h"
#include "ladder/league/lineup/user_match_popup.h"
#include "ladder/league/series/user_matching_popup.h"
#include "online/online_test.h"
#include "services/remote_config/remote_config_manager.h"

class LeagueTest : public OnlineTest {
protected:
    LeagueTest() { Prepare(); }

    void Prepare() {
        RemoteConfigManager::Instance().FetchDataAsync();
        RunUntil([] { return RemoteConfigManager::Instance().isFetched; });
        Profile().InitUnitInfo();
        for (UserUnitInfo& unit : Profile().userUnitInfos) unit.isOwned = true;
    }

    // The roster goes WS, MB, S, so that team t is the units 3t to 3t + 2.
    static void FillTeams(UserRecord::TeamList& teams, int count) {
        teams.clear();
        for (int team = 0; team < count; ++team) teams.push_back({3 * team, 3 * team + 1, 3 * team + 2});
    }

    void OpenLineup(int type, bool isTeamEditOnly = false) {
        UserMatchPopup::Show(type, isTeamEditOnly);
        RunSeconds(kFadeSeconds);
    }
    // Leaves time for the window that it opens or closes.
    void Press(std::string_view name) {
        Tap(name);
        RunSeconds(kFadeSeconds);
    }

    static bool Shows(std::string_view name) { return drive::IsPresent(name); }
    static std::string Text(std::string_view key) { return GString::Get(key); }
    static DateTime UtcNow() { return Service<WallClock>().UtcNow(); }
    static std::unique_ptr<UserInfo> Saved() { return UserInfo::Parse(Stored().GetString("UserInfo_New")); }
};
