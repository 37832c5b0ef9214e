/*
 * Drives the game manager through start-up, saving, calendar boundaries, scene changes, restarts
 * and the server's time, along with the local settings it relies on. The start-up tests take the
 * bare engine and start the manager themselves; the others begin with a game that is already up.
 * Tests run the frames or seconds themselves, so they can stop in the middle of a fade, a wipe or
 * a slow motion and look at the state there.
 */
#include <set>
#include <thread>

#include <gmock/gmock.h>

#include "app/local_data_controller.h"
#include "app/sound_manager.h"
#include "app/time.h"
#include "data/data_manager_qd.h"
#include "data/tables/unit_rows.h"
#include "drive/sight.h"
#include "engine/core/files.h"
#include "engine/io/http.h"
#include "engine/io/preferences.h"
#include "engine/io/wall_clock.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/image.h"
#include "engine/widgets/input.h"
#include "lobby/main/exit_popup.h"
#include "lobby/settings/option_popup.h"
#include "profile/user_info.h"
#include "support/disk_limit.h"
#include "support/game_test.h"
#include "ui/popups/common_popup.h"
#include "ui/popups/popup_util.h"

using testing::ElementsAre;

namespace {

using StartUpTest = EngineTest;
using GameManagerTest = GameTest;

TEST_F(StartUpTest, EveryCallersCallbackRunsOnceInOrder) {
    GameManager& game = GameManager::Instance();
    std::vector<int> calls;
    game.StartRoutine(game.InitDefaultManagerAsync([&] { calls.push_back(1); }));
    // An empty callback is allowed and must not disturb the callers around it.
    game.StartRoutine(game.InitDefaultManagerAsync({}));
    RunSeconds(0.9f);
    // Joins the start-up already under way: its callback comes with the first one, at about a
    // second in, and not a second after this call.
    game.StartRoutine(game.InitDefaultManagerAsync([&] { calls.push_back(2); }));
    EXPECT_THAT(calls, ElementsAre());
    RunSeconds(0.2f);
    EXPECT_THAT(calls, ElementsAre(1, 2));
    game.StartRoutine(game.InitDefaultManagerAsync([&] { calls.push_back(3); }));
    // Start-up is complete, so the callback runs inside StartRoutine without waiting for a frame.
    EXPECT_THAT(calls, ElementsAre(1, 2, 3));
}

TEST_F(GameManagerTest, AFullDiskIsToldOnceForEachTimeThatSavingStopsAndPlayGoesOn) {
    const TemporaryFolder folder;
    Preferences& preferences = Service<Preferences>();
    preferences.KeepIn(folder.Path());
    // Saves and waits for the disk; answers whether the notice is showing then.
    const auto saveAndLook = [&](int gold) {
        Profile().gold = gold;
        Game().Save();
        // Waits for the write to finish, so that a failure is known before the half second in
        // which the notice may appear.
        preferences.Flush();
        RunSeconds(0.5f);
        return Windows().GetOpened<ToastPopup>() != nullptr;
    };
    EXPECT_FALSE(saveAndLook(1));
    for (int round = 0; round < 2; ++round) {
        {
            // The limit lasts to the end of this block. The save after it succeeds, and that makes
            // the notice due again in the second round.
            const DiskLimit full(100);
            EXPECT_TRUE(saveAndLook(2));
            EXPECT_EQ(TextOf("ToastPopup"), "Progress cannot be saved: the device's storage may be full.");
            EXPECT_FALSE(Windows().IsTouchBlock) << "play goes on";
            // Lets the first notice disappear, so that one seen in the loop below would have to be
            // new.
            RunSeconds(5);
            for (int gold = 3; gold < 6; ++gold) EXPECT_FALSE(saveAndLook(gold));
        }
        EXPECT_FALSE(saveAndLook(10));
        // The save is JSON kept as a string inside another JSON file, hence the backslashes before
        // its quotes.
        EXPECT_THAT(ReadFile(folder / "preferences.json"), testing::HasSubstr(R"(\"gold\":10,)"));
    }
}

// Raised, the error would leave the start-up incomplete at every launch, and the title would wait for ever.
TEST_F(StartUpTest, DamagedDeviceSettingsStillLetTheStartComplete) {
    // The closing brace is missing, so the text cannot be parsed and the setting falls back to 0.
    Service<Preferences>().SetString("LocalInfo", R"({"controll":"manual")");
    GameManager& game = GameManager::Instance();
    bool isComplete = false;
    game.StartRoutine(game.InitDefaultManagerAsync([&] { isComplete = true; }));
    RunSeconds(1.2f);
    EXPECT_TRUE(isComplete);
    EXPECT_EQ(game.localInfo.controll(), 0);
}

TEST_F(GameManagerTest, DayAndWeekBoundaries) {
    EXPECT_EQ(Game().RemainTomorrow(DateTime(2025, 3, 9, 23)), TimeSpan::FromHours(1));
    // 9 March 2025 is a Sunday, so the next Monday is a minute away. Asked on Monday the 10th, the
    // answer is a full week later, the 17th.
    EXPECT_EQ(Game().NextMonday(DateTime(2025, 3, 9, 23, 59)), DateTime(2025, 3, 10));
    EXPECT_EQ(Game().NextMonday(DateTime(2025, 3, 10, 10)), DateTime(2025, 3, 17));
}

TEST_F(GameManagerTest, WorkQueuedWhileTheQueueRunsWaitsForTheNextFrame) {
    int runs = 0;
    Game().mainLoopEvent.Add([&] {
        MainLoopQueue& queue = Game().mainLoopEvent;
        // Joining here means the add must get through while the queue is running its callbacks; if
        // the queue held a lock over them, this would never return.
        std::thread([&] { queue.Add([&] { ++runs; }); }).join();
    });
    RunFrames(1);
    EXPECT_EQ(runs, 0);
    RunFrames(2);
    EXPECT_EQ(runs, 1);
}

TEST_F(GameManagerTest, SlowMotionRestoresTheEarlierScaleWhateverWasSetMeanwhile) {
    Time::Slow(0.2f, 0.5f);
    RunSeconds(0.4f);
    EXPECT_EQ(Time::timeScale(), 0.2f);
    Time::SetTimeScale(eTimeScaleType::PauseIngame);
    RunSeconds(0.2f);
    // 0.6 seconds have passed, more than the 0.5 of the slow motion. The scale is back at the 1
    // from before it, while the type set meanwhile stays, so the two need not agree.
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_EQ(Time::ScaleType(), eTimeScaleType::PauseIngame);
}

TEST_F(GameManagerTest, ASceneChangeBlocksTouchesHoldsTheTimeScaleAndDropsOtherRequests) {
    SoundManager::Instance().PlayBGM("bgm_training");
    SoundManager::Instance().PauseBGM();
    Game().SceneLoad(eLoadingType::TITLE_TO_MAINLOBBY);
    // Dropped because a change is under way: the lobby is what loads in the end, and the game type
    // of this request is never taken over.
    Game().SceneLoad(eLoadingType::MAINLOBBY_TO_INGAME, {eInGameType::STAGE});
    RunSeconds(0.3f);
    EXPECT_TRUE(Windows().IsTouchBlock);
    EXPECT_FALSE(SoundManager::Instance().IsPlayingBGM());
    // Returns the scale in force, which stays 1 for as long as the change holds it.
    EXPECT_EQ(Time::SetTimeScale(eTimeScaleType::PauseIngame), 1);

    ASSERT_TRUE(RunUntil([] { return !Game().IsLoading(); }));
    // Loading is over and touches are free before the wipe has gone; its object stays a little
    // longer.
    EXPECT_EQ(Windows().Loading->ChildCount(), 1);
    EXPECT_FALSE(Windows().IsTouchBlock);
    RunSeconds(0.6f);
    EXPECT_EQ(Windows().Loading->ChildCount(), 0);
    EXPECT_THAT(Service<Scenes>().Loaded(), ElementsAre("MainScene"));
    EXPECT_EQ(Game().PlayInGameType, eInGameType::Max);
}

// A window that closes with its fade as a change starts, or under the wipe, ends its fade while touches and the back
// key must stay held; the old scene may even go before the fade ends. Its answer still runs once, and the change's
// end frees both.
TEST_F(GameManagerTest, AWindowClosingWithItsFadeAsTheSceneChangesKeepsItsAnswerAndHoldsInputOnlyUntilTheEnd) {
    Game().localInfo.SetFirstLobby(false);
    ChangeScene(eLoadingType::TITLE_TO_MAINLOBBY);
    RunSeconds(kFadeSeconds);
    // Taken now, while the button can be pressed. During the change, touches are posted at this
    // point directly, whether or not anything there accepts them.
    const Vec2 options = drive::PressablePointOf("btnOption");
    const auto touchOptions = [&](FingerEvent::Phase phase) { Service<Input>().Post(FingerEvent{phase, 0, options}); };

    enum class Closing { ByItsAnswer, ByCode, Toast };
    // The number is the wait in seconds between the start of the change and the closing of the
    // window; for the toast it is the time it stays up.
    const std::tuple<const char*, Closing, float> cases[] = {
        {"the answer starts the change", Closing::ByItsAnswer, 0},
        {"closed under the wipe", Closing::ByCode, 0.1f},
        // The old scene goes before this fade ends, and with it the fade's own end.
        {"closed as the old scene goes", Closing::ByCode, 0.45f},
        {"a toast that blocked touches", Closing::Toast, 0.1f},
    };
    for (const auto& [name, closing, after] : cases) {
        SCOPED_TRACE(name);
        std::vector<std::string> answers;
        const auto change = [] { Game().SceneLoad(eLoadingType::INGAME_TO_MAINLOBBY); };
        if (closing == Closing::Toast) {
            // The toast is opened first and the change starts right after, so its own end comes
            // while the wipe is playing.
            PopupUtil::CreateToastPopup("soon gone", after, true);
            change();
        } else {
            PopupUtil::Ask(
                "leave?",
                [&, closing] {
                    answers.emplace_back("yes");
                    if (closing == Closing::ByItsAnswer) change();
                },
                [&] { answers.emplace_back("no"); });
            RunSeconds(kFadeSeconds);
            if (closing == Closing::ByItsAnswer) {
                // The answer itself starts the change, so the window's fade and the scene change
                // begin together.
                Tap("btnYes");
            } else {
                change();
                RunSeconds(after);
                Windows().Close<CommonPopup>();
            }
        }

        // Touches and back keys all through the change, the fade's end and the new scene's first frames included.
        bool isHeldThroughout = true, wasReached = false;
        for (int frame = 0; Game().IsLoading(); ++frame) {
            isHeldThroughout &= Windows().IsTouchBlock;
            // Down and up take turns, so a whole press of the button, and of the back key, fits
            // into each two frames of the change.
            touchOptions(frame % 2 == 0 ? FingerEvent::Phase::Down : FingerEvent::Phase::Up);
            Service<Input>().Post(KeyEvent{Key::Escape, frame % 2 == 0});
            RunFrames(1);
            // Looked at after each frame, since a window that opened and was swept away with the
            // old scene would be missed at the end.
            wasReached |= Windows().GetOpened<OptionPopup>() || Windows().GetOpened<ExitPopup>();
            ASSERT_LT(frame, 600);
        }
        // The loop may have stopped on a press. Letting go of finger and key here keeps the taps
        // below from starting half pressed.
        touchOptions(FingerEvent::Phase::Up);
        Service<Input>().Post(KeyEvent{Key::Escape, false});
        RunFrames(1);
        EXPECT_TRUE(isHeldThroughout);
        EXPECT_FALSE(wasReached);
        // Closing by code gives no answer at all, neither yes nor no.
        EXPECT_EQ(answers,
                  closing == Closing::ByItsAnswer ? std::vector<std::string>{"yes"} : std::vector<std::string>{});

        EXPECT_FALSE(Windows().IsTouchBlock);
        RunSeconds(kFadeSeconds);
        // Shows that both kinds of input are free again: the button opens its window, one back
        // closes it and the next opens the exit window.
        Tap("btnOption");
        EXPECT_TRUE(Windows().GetOpened<OptionPopup>());
        PressBack();
        RunSeconds(kFadeSeconds);
        PressBack();
        EXPECT_TRUE(Windows().GetOpened<ExitPopup>());
        PressBack();
        RunSeconds(kFadeSeconds);
        EXPECT_THAT(Service<Scenes>().Loaded(), ElementsAre("MainScene"));
    }
}

TEST_F(GameManagerTest, TheWipeShowsAnyUnitButTwoStandingWhereItsRowSays) {
    const Table<UnitData>& units = DataManagerQD::GetTable<UnitData>();
    std::set<std::string> shown;
    // The unit is picked anew for each change, so three changes for each row make it very unlikely
    // that half the units or fewer turn up.
    for (int change = 0; change < 3 * units.Count(); ++change) {
        Game().SceneLoad(eLoadingType::TITLE_TO_MAINLOBBY);
        ASSERT_TRUE(RunUntil([] { return Service<Scenes>().Find("Img_Silhouette_Sub"); }));
        // Gives the pictures time to slide in, so that they are measured at their final places.
        RunSeconds(0.55f);
        const Object& main = *Service<Scenes>().Find("Img_Silhouette_Main");
        const Sprite& sprite = main.Get<Image>()->sprite;
        ASSERT_TRUE(sprite);
        // The sprite's name leads back to the unit's row, which holds the place and size to
        // compare with.
        const auto row = std::ranges::find(units, sprite.Name(), &UnitData::Illust);
        ASSERT_NE(row, units.end()) << sprite.Path();
        EXPECT_EQ(main.AnchoredPosition(), Vec2(row->InEnd_X, row->InEnd_Y));
        EXPECT_EQ(main.Size(), Vec2(row->InEnd_W, row->InEnd_H));
        // The slide stops at its last blend, a hair short of its end.
        const Vec2 echo = Service<Scenes>().Find("Img_Silhouette_Sub")->AnchoredPosition();
        EXPECT_NEAR(echo.x, row->InEnd_X - 30, 0.5f);
        EXPECT_EQ(echo.y, row->InEnd_Y);
        shown.insert(row->Illust);
        // Waits for the old wipe to vanish as well, or the next round would find its pictures
        // instead of the new ones.
        ASSERT_TRUE(RunUntil([] { return !Game().IsLoading() && !Service<Scenes>().Find("Img_Silhouette_Sub"); }));
    }
    EXPECT_GT(shown.size(), units.Count() / 2u);
    // The rows at index 12 and 20 are the two units that are never drawn.
    EXPECT_FALSE(shown.contains(units.At(12).Illust) || shown.contains(units.At(20).Illust));
}

TEST_F(GameManagerTest, AChangeOfNoKnownTypeLeavesTheSceneAlone) {
    ChangeScene(eLoadingType::Max);
    RunFrames(1);
    EXPECT_THAT(Service<Scenes>().Loaded(), ElementsAre("Test"));
    EXPECT_FALSE(Windows().IsTouchBlock);
}

TEST_F(GameManagerTest, ARestartAtAnyMomentComesBackToTheLobby) {
    Game().Save();
    std::vector<Callback> moments{
        [] { Time::SetTimeScale(eTimeScaleType::PauseIngame); },
        [] { Time::Slow(0.1f, 1); },
        [this] { PopupUtil::Notify("fading"), Windows().Close<CommonPopup>(), RunFrames(5); },
    };
    for (const int frames : {0, 1, 4, 20, 36, 42, 43, 44, 45}) {
        // `frames` is copied, because the stored callback runs after this loop has ended.
        moments.push_back([=, this] { Game().SceneLoad(eLoadingType::INGAME_TO_MAINLOBBY), RunFrames(frames); });
    }
    for (const Callback& reachMoment : moments) {
        reachMoment();
        Game().ResetGame();
        RunFrames(2);
        // The start-up flag has to be down again, or the intro could not run the start-up a second
        // time.
        EXPECT_FALSE(Game().IsInitStart);
        EXPECT_THAT(Service<Scenes>().Loaded(), ElementsAre("IntroScene"));
        // Each round ends in the lobby, which is also where the next moment begins.
        ASSERT_TRUE(RunUntil([] { return Service<Scenes>().Loaded() == std::vector<std::string>{"MainScene"}; }));
    }
}

TEST_F(GameManagerTest, ComingBackPausesAMatchUnlessItIsALeagueMatchOrTheWipeStillPlays) {
    const auto comeBackTo = [this](eInGameType type) {
        Game().PlayInGameType = type;
        // Pausing and resuming the engine stands for leaving the app and coming back to it.
        Engine::Get().SetPaused(true);
        Engine::Get().SetPaused(false);
        RunFrames(1);
        return Windows().OpenWindows().size();
    };
    EXPECT_EQ(comeBackTo(eInGameType::STAGE), 0u) << "in the lobby";
    Game().IsInGame = true;
    // An object under `Loading` is enough to count as a wipe that is still playing.
    const Ref<Object> wipe = Object::Create("Wipe", Windows().Loading);
    EXPECT_EQ(comeBackTo(eInGameType::STAGE), 0u);
    wipe->Destroy();
    // The destroyed object leaves its parent only with the next frame.
    RunFrames(1);
    EXPECT_FALSE(Game().isKickLobby);
    EXPECT_EQ(comeBackTo(eInGameType::USERMATCH), 0u);
    // A league match gets no pause window; this flag is raised in its place.
    EXPECT_TRUE(Game().isKickLobby);
    EXPECT_EQ(comeBackTo(eInGameType::PVP3), 1u);
}

// Gives every request the same answer.
struct FixedAnswer final : HttpTransport {
    explicit FixedAnswer(HttpResponse answer) : answer(std::move(answer)) {}
    Future<HttpResponse> Send(const HttpRequest& /*request*/) override {
        const Promise<HttpResponse> promise;
        // Resolved before it is handed out, so the caller has its answer without a network and
        // without waiting.
        promise.Resolve(answer);
        return promise.GetFuture();
    }
    HttpResponse answer;
};

TEST_F(GameManagerTest, TheServerTimeIsStoredOnlyFromAReadableDate) {
    WallClock& clock = Service<WallClock>();
    clock.SetUtcNow(DateTime(2031, 3, 9, 12));
    const std::vector<HttpField> anHourAhead{{"Date", "Sun, 09 Mar 2031 13:00:00 GMT"}};
    // Each answer is paired with whether its date should be used. The 503 carries a readable date
    // and is still refused. The good answer comes last, because the offset it stores would spoil
    // the zero expected of the others.
    const std::pair<HttpResponse, bool> cases[] = {
        {HttpResponse::Failure("no network"), false},
        {{.status = 503, .headers = anHourAhead}, false},
        {{.status = 200}, false},
        {{.status = 200, .headers = {{"Date", "soon"}}}, false},
        {{.status = 200, .headers = anHourAhead}, true},
    };
    for (const auto& [answer, isRead] : cases) {
        Service<Http>().SetTransport(std::make_unique<FixedAnswer>(answer));
        std::vector<DateTime> told;
        Game().StartRoutine(Game().RequestServerTime([&](DateTime time) { told.push_back(time); }));
        RunFrames(2);
        ASSERT_EQ(told.size(), 1u) << answer.status;
        const TimeSpan offset = Game().localInfo.timeSpanServerUnbiased();
        if (!isRead) {
            // The callback runs after a failure too, with the earliest date as the sign that no
            // time was read.
            EXPECT_EQ(told[0], DateTime::Earliest()) << answer.status;
            EXPECT_EQ(offset, TimeSpan()) << answer.status;
            continue;
        }
        EXPECT_EQ(told[0], clock.ToLocal(DateTime(2031, 3, 9, 13)));
        // The header says 13:00 against a clock at 12:00, so 3600 seconds; the second of tolerance
        // covers the time that passes meanwhile.
        EXPECT_NEAR(offset.TotalSeconds(), 3600, 1);
        EXPECT_NEAR((Game().Now() - clock.LocalNow()).TotalSeconds(), 3600, 1);
    }
}

TEST_F(GameManagerTest, LocalSettingsStoreNothingForAValueThatDoesNotSuit) {
    LocalDataController settings;
    EXPECT_THROW(settings.SaveKey("InGameTimeScaleType", "Z"), Error);
    EXPECT_THROW(settings.SaveKey("IsPreferences_BG", "loud"), Error);
    settings.SaveKey("IsPreferences_VOC", "0");
    settings.SetServerUnbiasedTimespan(TimeSpan::FromSeconds(-12.345));

    // A fresh object forgets what is in memory, so the values below are what Init reads back:
    // defaults for the two refused keys, and the stored ones for the others.
    settings = {};
    settings.Init();
    EXPECT_EQ(settings.InGameTimeScaleType, eInGameSpeedTimeScaleType::A);
    EXPECT_TRUE(settings.IsPreferences_BG);
    EXPECT_FALSE(settings.IsPreferences_VOC);
    EXPECT_EQ(SoundManager::Instance().VolumeVOC(), 0);
    // A negative span must come back with its sign and its milliseconds.
    EXPECT_EQ(settings.ServerUnbiasedTimespan(), TimeSpan::FromSeconds(-12.345));
}

}  // namespace
