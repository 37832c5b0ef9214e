// The started game with a new profile. A test prepares the profile and then calls `OpenLobby`.
#pragma once

#include <gmock/gmock.h>

#include "data/data_manager.h"
#include "drive/sight.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/button.h"
#include "lobby/developer/cheat_manager.h"
#include "lobby/main/main_lobby_ui.h"
#include "profile/user_info.h"
#include "support/game_test.h"

class MainLobbyTest : public GameTest {
protected:
    // Neither the control guide nor a ladder notice covers the lobby.
    MainLobbyTest() {
        Game().localInfo.SetFirstLobby(false);
        Game().pvpNoticeTime = 0;
    }

    void OpenLobby() {
        Windows().Close<MainLobbyUI>(false);
        RunFrames(1);
        lobby = Windows().Open<MainLobbyUI>(UI::OutGame);
        RunFrames(3);
    }
    // Taps, and lets panels slide in and windows open or fade.
    void Press(std::string_view name) {
        Tap(name);
        RunSeconds(kFadeSeconds);
    }

    static bool Shows(std::string_view name) { return drive::IsPresent(name); }
    bool IsEnabled(std::string_view button) const {
        return lobby->Owner().FindBelow(button)->Get<Button>()->Interactable();
    }
    static CheatManager& Cheats() { return CheatManager::Instance(); }
    static UserUnitInfo& Spiker() { return *Profile().GetTeamUnitInfo().front(); }
    static void SetGold(int gold) { Profile().AddGold(gold - Profile().GetGold(), false); }
    static void ClearStages(int count) { Profile().stage.assign(count, 2); }

    Ref<MainLobbyUI> lobby;
};
