/*
 * Plays a match by itself up to the wanted rally, then saves pictures of it until shortly after
 * its point. The profile and the game manager are filled in first, the game scene is loaded on top
 * of them, and the match is then driven frame by frame at a fixed step. Waits are measured in game
 * time, so they don't depend on how fast the machine draws.
 */
#include "sim/rally_strip.h"

#include <fmt/format.h>

#include "app/game_manager.h"
#include "data/data_manager_qd.h"
#include "engine/platform/offscreen.h"
#include "engine/render/screen.h"
#include "match/game_3vs3.h"
#include "profile/match_info.h"
#include "profile/user_info.h"
#include "sim/drawn_body.h"
#include "sim/game_start.h"

namespace sim {
namespace {

constexpr float kFrameSeconds = 1.0f / 60;
// Long enough for the score banner, which tells what the rally came to.
constexpr float kAfterPointSeconds = 0.75f;
constexpr float kLongestWaitSeconds = 600;

// The first unit of each position, in table order, that can have the grade: a team that anyone can name again.
std::vector<int> TeamAt(UserInfo& profile, eGrade grade) {
    std::vector<int> team;
    for (const ePositionType position : MembersOf<ePositionType>()) {
        for (const UnitData& unit : DataManagerQD::GetTable<UnitData>()) {
            // A unit whose table grade is above the wanted one is passed over. A position with no
            // unit left adds nobody, so the team can come out shorter than the list of positions.
            if (unit.PositionType != position || unit.Grade > grade) continue;
            team.push_back(unit.idx);
            profile.GetUnitInfo(unit.idx)->SetGrade(grade);
            break;
        }
    }
    return team;
}

void PrepareMatch(const StripOptions& options) {
    GameManager& manager = GameManager::Instance();
    UserInfo& profile = manager.userInfo();
    if (options.stage) {
        // Checked before anything is set, so an unknown stage fails here by its number. With a
        // stage, `options.right` goes unused.
        if (!DataManagerQD::GetTable<StageData>().Has(*options.stage))
            throw Error("there is no stage {}", *options.stage);
        manager.PlayInGameType = eInGameType::PRACTICE;
        manager.PlayStageIdx = *options.stage;
        profile.team = TeamAt(profile, options.left);
        return;
    }
    // A ladder round sets two teams of the player's against each other.
    manager.PlayInGameType = eInGameType::PVP3;
    manager.PlayStageIdx = 0;
    profile.multiTeam.assign(3, TeamAt(profile, options.right));
    manager.MatchInfo = std::make_shared<MatchInfo>();
    // Read while the profile still holds the right team, which makes that team the opponent. The
    // left team takes its place only afterwards, so these steps can't be swapped.
    manager.MatchInfo->otherPvpInfo = profile.GetPvpInfo().value();
    profile.multiTeam.assign(3, TeamAt(profile, options.left));
}

void RunUntil(const std::function<bool()>& isDone, const char* what) {
    for (float waited = 0; !isDone(); waited += kFrameSeconds) {
        if (waited > kLongestWaitSeconds) throw Error("{} did not come", what);
        Engine::Get().RunFrame(kFrameSeconds);
    }
}

}  // namespace

Strip DrawRally(const StripOptions& options) {
    Engine engine(options.seed);
    StartUp();
    Service<Screen>().Resize(options.width, options.height);
    PrepareMatch(options);
    LoadScene("GameScene");

    InGame::Game_3vs3& game = *GameManager::Instance().game_3vs3();
    const auto points = [&] { return game.score + game.score2; };
    const auto isServed = [&] { return points() == options.rally && game.isServe(); };
    // A decided match ends the wait too, since the serve would then never come; the next line
    // tells the two apart. Rally 3 is the one served at 2 to 1 as well as at 3 to 0.
    RunUntil([&] { return game.IsDecided() || isServed(); }, "the serve");
    if (!isServed()) throw Error("the match ended before rally {}", options.rally);

    // Every touch is drawn as well, to show whether hands meet the ball.
    const Tracked watcher;
    bool isTouched = false;
    // Only notes the touch, which comes while a frame is running. The next pass of the loop draws
    // it, so several touches in one frame share a picture.
    game.onTouch.Add(&watcher, [&](InGame::Human&, InGame::eTouchKind) { isTouched = true; });

    Offscreen painter;
    Strip strip;
    std::vector<std::string>& files = strip.files;
    float shotIn = 0;
    float pointSeconds = 0;
    // `pointSeconds` stays 0 until the point is scored, then runs for 0.75 seconds, some 45
    // frames.
    for (float seconds = 0; pointSeconds < kAfterPointSeconds; seconds += kFrameSeconds) {
        if (seconds > kLongestWaitSeconds) throw Error("rally {} did not end", options.rally);
        if (shotIn <= 0 || isTouched) {
            painter.Draw();
            const bool isOverlapping = IsAnyTeamOverlapping(game);
            strip.overlappingFrames += isOverlapping;
            // The number is the count of files before this one is added: the third picture, drawn
            // at a touch, is frame_002_touch.png.
            files.push_back(fmt::format("{}/frame_{:03}{}{}.png", options.folder, files.size(),
                                        isTouched ? "_touch" : "", isOverlapping ? "_overlap" : ""));
            painter.Screenshot().SavePng(files.back());
            // Added rather than set, so that a late shot doesn't push back the ones after it. A
            // picture taken only for a touch leaves the regular beat alone.
            if (shotIn <= 0) shotIn += options.everySeconds;
            isTouched = false;
        }
        Engine::Get().RunFrame(kFrameSeconds);
        shotIn -= kFrameSeconds;
        if (points() > options.rally) pointSeconds += kFrameSeconds;
    }
    return strip;
}

}  // namespace sim
