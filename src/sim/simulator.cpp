#include "sim/simulator.h"

#include <ctime>

#include "app/game_manager.h"
#include "data/data_manager_qd.h"
#include "engine/markup/templates.h"
#include "engine/render/presentation.h"
#include "engine/render/sprite.h"
#include "profile/match_info.h"
#include "profile/user_info.h"
#include "sim/game_start.h"
#include "sim/scorer.h"

namespace sim {
namespace {

constexpr int kLadderTeams = 3;
// The game's clock is a float, which grows too coarse for the AI's plans over days of play.
constexpr int kMatchesPerEngine = 20;

// One unit for each position, from those that can have the grade.
std::vector<int> DrawTeam(UserInfo& profile, eGrade grade) {
    std::vector<int> team;
    for (const ePositionType position : MembersOf<ePositionType>()) {
        std::vector<int> candidates;
        for (const UnitData& unit : DataManagerQD::GetTable<UnitData>()) {
            if (unit.PositionType == position && unit.Grade <= grade) candidates.push_back(unit.idx);
        }
        team.push_back(SharedRandom().Pick(candidates));
        profile.GetUnitInfo(team.back())->SetGrade(grade);
    }
    return team;
}

// A round of the three-team ladder sets any two teams against each other, to five points.
void PrepareLadderRound(const Options& options) {
    GameManager& manager = GameManager::Instance();
    UserInfo& profile = manager.userInfo();
    manager.PlayInGameType = eInGameType::PVP3;
    manager.PlayStageIdx = 0;

    profile.multiTeam.assign(kLadderTeams, DrawTeam(profile, options.right));
    manager.MatchInfo = std::make_shared<MatchInfo>();
    manager.MatchInfo->otherPvpInfo = profile.GetPvpInfo().value();
    profile.multiTeam.assign(kLadderTeams, DrawTeam(profile, options.left));
}

// Practice plays a stage as it is, without the guides that wait for a tap.
void PrepareStage(const Options& options, int stage) {
    GameManager& manager = GameManager::Instance();
    manager.PlayInGameType = eInGameType::PRACTICE;
    manager.PlayStageIdx = stage;
    manager.userInfo().team = DrawTeam(manager.userInfo(), options.left);
}

void PlayMatch(const Options& options, std::optional<int> stage, ShownPictures& pictures, Tally& tally) {
    stage ? PrepareStage(options, *stage) : PrepareLadderRound(options);
    GameManager::Instance().localInfo.SetControll(options.user ? LocalInfo::kControllAuto : LocalInfo::kControllAi);
    LoadScene("GameScene");

    const float frameSeconds = 1.0f / static_cast<float>(options.framesPerSecond);
    Scorer scorer(*GameManager::Instance().game_3vs3(), tally, pictures);
    std::optional<ScriptedUser> user;
    if (options.user) user.emplace(*options.user, options.userLateSeconds);
    while (!scorer.IsOver() && !scorer.IsStalled()) {
        if (user) user->Play();
        Engine::Get().RunFrame(frameSeconds);
        scorer.Watch(frameSeconds);
    }
    ++tally.matches;
    if (stage && options.user) tally.userWinsByStage[*stage] += scorer.HasLeftWon();
    if (scorer.IsOver()) return;
    ++tally.stalls;
    Log::Warning("match {} stalled", tally.matches);
}

// The same seeds for every stage, so that a change to one stage leaves the others' matches alone.
void PlayMatches(const Options& options, std::optional<int> stage, Tally& tally) {
    Random seeds(options.seed);
    ShownPictures pictures;
    Sprite::KeepDescriptions(true);
    for (int played = 0; played < options.matches;) {
        Engine engine(seeds.Next());
        Service<Presentation>().SetSeen(options.presented);
        Service<Templates>().KeepScenes();
        StartUp();
        if (stage && !DataManagerQD::GetTable<StageData>().Has(*stage)) throw Error("there is no stage {}", *stage);
        for (const int last = std::min(played + kMatchesPerEngine, options.matches); played < last; ++played) {
            PlayMatch(options, stage, pictures, tally);
        }
    }
}

}  // namespace

Tally Simulate(const Options& options) {
    const int errorsBefore = Log::ErrorCount();
    const std::clock_t start = std::clock();
    Tally tally;
    tally.hasUser = options.user.has_value();
    if (options.stages.empty()) PlayMatches(options, std::nullopt, tally);
    for (const int stage : options.stages) PlayMatches(options, stage, tally);
    tally.errors = Log::ErrorCount() - errorsBefore;
    tally.cpuSeconds = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
    return tally;
}

}  // namespace sim
