// The lobby with what the tests of its reward windows share: the wallet, the clock, adverts and impatient fingers.
#pragma once

#include "data/gstring.h"
#include "engine/io/configuration.h"
#include "engine/io/preferences.h"
#include "engine/io/wall_clock.h"
#include "engine/widgets/input.h"
#include "lobby/main/main_lobby_test.h"

class RewardsTest : public MainLobbyTest {
protected:
    static constexpr float kAdvertSeconds = 3.5f;

    // Opens the lobby and, through its button, a window.
    void Enter(std::string_view button) {
        OpenLobby();
        Press(button);
    }
    void Dismiss() {
        PressBack();
        RunSeconds(kFadeSeconds);
    }
    // Two fingers on the button at once, and then a quick third tap.
    void Mash(std::string_view button) {
        using enum FingerEvent::Phase;
        const Vec2 point = drive::PressablePointOf(button);
        for (const auto& [phase, finger] : {std::pair{Down, 0}, {Down, 1}, {Up, 0}, {Up, 1}, {Down, 0}, {Up, 0}}) {
            Service<Input>().Post(FingerEvent{phase, finger, point});
            if (finger == 1) RunFrames(1);
        }
        RunSeconds(kFadeSeconds);
    }
    // Whatever lies on top of it gets the tap.
    void TapAt(std::string_view name) {
        const Vec2 point = drive::PointOf(name);
        for (const auto phase : {FingerEvent::Phase::Down, FingerEvent::Phase::Up}) {
            Service<Input>().Post(FingerEvent{phase, 0, point});
            RunFrames(1);
        }
    }
    void WatchAdvert(std::string_view button) {
        Mash(button);
        RunSeconds(kAdvertSeconds);
    }
    // Spends the advert that is loaded, and lets no other come.
    void RunOutOfAdverts() {
        RunUntil([] { return Game().isRewardReady(); });
        Service<Configuration>().Set("adverts.no_fill", "true");
        Game().ShowRewardAd(eAdsRewardType::WIN_BONUS);
        RunSeconds(kAdvertSeconds);
    }

    static void MoveClock(double seconds) { Service<WallClock>().Move(TimeSpan::FromSeconds(seconds)); }
    static void MoveToMidnight() { Service<WallClock>().Move(Game().RemainTomorrow()); }
    static void SetGems(int gems) { Profile().AddGem(gems - Profile().GetGem(), false); }
    static bool IsSaved() { return Service<Preferences>().GetString("UserInfo_New") == Profile().Serialize(); }
    template <class T>
    static Ref<T> Widget(std::string_view parent, std::string_view name) {
        return Service<Scenes>().Find(parent)->FindBelow(name)->Get<T>();
    }
    static bool IsUsable(std::string_view parent, std::string_view button) {
        return Widget<Button>(parent, button)->Interactable();
    }
};
