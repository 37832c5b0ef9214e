/*
 * Checks that the lobby builds its other windows ahead of use, but only after a quiet spell.
 */
#include "lobby/main/lobby_rehearsal.h"

#include "engine/markup/templates.h"
#include "lobby/main/main_lobby_test.h"

namespace {

using Rehearsing = MainLobbyTest;

bool IsBuilt(const std::string& path) { return Service<Templates>().IsBuilt(path); }

TEST_F(Rehearsing, ReadiesTheLobbysWindowsOnlyOnceNothingHappens) {
    const std::vector<std::string> paths = LobbyRehearsal::WindowPaths();
    OpenLobby();
    RunSeconds(LobbyRehearsal::kQuietSeconds * 0.8f);
    EXPECT_FALSE(IsBuilt(paths.front())) << "the lobby has not settled yet";

    // The two waits add up to 1.6 quiet spells, so the windows would be built by now if the tap
    // had not restarted the count.
    Tap("btnOption");
    RunSeconds(LobbyRehearsal::kQuietSeconds * 0.8f);
    EXPECT_FALSE(IsBuilt(paths.front())) << "a touch and a window that opens start the wait again";

    RunSeconds(5);
    EXPECT_EQ(std::ranges::count_if(paths, IsBuilt), paths.size());
}

}  // namespace
