#include "ai/ai_context.h"
#include "app/game_manager.h"
#include "app/sound_manager.h"
#include "app/time.h"
#include "data/data_manager.h"
#include "match/ball/ball.h"
#include "match/ball/trajectory.h"
#include "match/game_3vs3.h"
#include "match/player/human.h"
#include "match/view/ball_y_mover.h"
#include "match_ui/result/match_outcome.h"
#include "match_ui/result/result_rehearsal.h"
#include "online/network_manager.h"

namespace InGame {

namespace {

using enum eHumanAction;

constexpr int kServerPlace = 2;  // In `positions_serve`.

constexpr float kEntranceBeatSeconds = 0.6f;
constexpr float kFirstWalkInX = 2;
constexpr float kWalkInSpacing = 4;
constexpr float kLessonPointSeconds = 3;

// The x of a distance from the net on the player's own half.
float OnOwnHalf(const Human& human, float distance) { return -human.TowardsNet() * distance; }

void Place(const Human& human, float distance) {
    human.Owner().SetPosition({OnOwnHalf(human, distance), 0});
    human.Owner().SkipInterpolation();
}

void Send(Human& human, float distance) { human.AddStackAction(MOVE, {OnOwnHalf(human, distance)}); }

// Calls `visit` with each player of both teams and its place in its team.
template <class Visit>
void ForEachInTeams(const GameTemplate& mode, Visit visit) {
    for (const bool isLeft : {true, false}) {
        int index = 0;
        for (Human* human : mode.TeamOf(isLeft)) visit(*human, index++);
    }
}

// A walk ends facing the way it went, which would leave most players awaiting the serve with their backs to the net.
Routine FaceNetUntilServed(const Game_3vs3* match) {
    while (match->isServeHandBall) {
        ForEachInTeams(*match, [match](Human& human, int) {
            if (&human != match->player && !human.playingActionDic.ContainsAny({MOVE, SLIDING})) human.FaceNet();
        });
        co_await NextFrame();
    }
}

// On the ladder the leader receives first; elsewhere a coin decides.
bool LeftServesFirst(eInGameType type) {
    if (type != eInGameType::PVP) return SharedRandom().Range(0, 2) == 0;
    return NetworkManager::Instance().leaderBoardInfoList[LeaderBoard::kLadder].myUserInfo->rank != 1;
}

}  // namespace

// ---- Serves

void Game_3vs3::Serve(bool isLeft) {
    isSpike = isStrikeOne = false;
    ChooseServer(isLeft);
    Place(*serveHuman, positions_serve.at(kServerPlace));
    ballCount = 0;
    isServeHandBall = true;

    RecoverHp();
    trajectory().SetBallDrop(receivePosY, 0);
    RemoveTrail();
    SendToPlaces();
    StartRoutine(FaceNetUntilServed(this));
    AnnounceServe();
    if (ball().ballYMover) ball().ballYMover->Force(0, 1);
}

void Game_3vs3::ChooseServer(bool isLeft) {
    isLeftBall = forceServeHuman ? forceServeHuman->isLeftTeam : isLeft;
    const int side = isLeftBall ? kLeftServes : kRightServes;
    const Team& team = TeamOf(isLeftBall);
    int& index = isLeftBall ? _serveIdxLeft : _serveIdxRight;

    if (forceServeHuman) {
        index = static_cast<int>(std::ranges::find(team, forceServeHuman.Get(), &Ref<Human>::Get) - team.begin());
    } else if (serveTeam != side) {
        index = index + 1 < std::ssize(team) ? index + 1 : 0;
    }
    serveTeam = side;
    serveHuman = team.at(index);
}

void Game_3vs3::RecoverHp() {
    for (const bool isLeft : {true, false}) {
        const Human* setter = PlayerAt(isLeft, ePositionType::S);
        const auto recovery = DataManager::Instance().StatAttackTeamHpRecoveryData(setter ? setter->atk : 0);
        AddHp(isLeft, isLeft == isLeftBall ? recovery.win : recovery.lose);
    }
}

void Game_3vs3::SendToPlaces() {
    const int servers = static_cast<int>(TeamOf(isLeftBall).size());
    const int serveIndex = isLeftBall ? _serveIdxLeft : _serveIdxRight;
    ForEachInTeams(*this, [&](Human& human, int index) {
        if (&human == player || &human == serveHuman) return;
        const bool isServing = human.isLeftTeam == isLeftBall;
        Send(human, isServing ? positions_serve.at((index + servers - serveIndex - 1) % servers) : positions.at(index));
    });
}

// ---- The opening and the points

// Listed before it starts, because a routine runs at once and may end, emptying the list, before its first wait.
void Game_3vs3::StartListed(int key, Routine routine) {
    _task[key] = {};
    const RoutineHandle handle = StartRoutine(std::move(routine));
    if (_task.contains(key)) _task[key] = handle;
}

Routine Game_3vs3::Opening() {
    co_await ShowSpikeGuide();
    if (!HasBanners()) co_return _task.clear();

    ForEachInTeams(*this, [&](Human& human, int index) { Place(human, courtEndLinePosX + static_cast<float>(index)); });
    isLeftBall = LeftServesFirst(GameType());
    // The ball waits where the scene left it, by the net, until the first server takes it: it is not seen till then.
    ShowBall(false);

    co_await Seconds(kEntranceBeatSeconds);
    SoundManager::Instance().PlaySFX("ingame_stage_enter");
    co_await Seconds(kEntranceBeatSeconds);
    while (Time::timeScale() == 0) co_await NextFrame();

    ForEachInTeams(*this, [](Human& human, int index) {
        Send(human, kFirstWalkInX + kWalkInSpacing * static_cast<float>(index));
    });
    co_await ShowOpeningBanners();

    // The stop gets a step of its own: admitted together with the serve's walks to the places, it would end them too.
    for (Human* human : Everyone()) human->AddStackAction(MOVE_STOP);
    co_await NextStep();
    _task.clear();
    Serve(isLeftBall);
    ShowBall(true);
}

void Game_3vs3::ShowBall(bool isShown) {
    for (const char* part : {"Visual", "Shadow"}) ball().Owner().Find(part)->SetActive(isShown);
}

void Game_3vs3::StartPoint(std::string_view whistle) {
    onPoint.Raise(CheckScoringType());
    StartListed(kScoreTask, Task_ScoreProccess());
    SoundManager::Instance().PlaySFX(whistle);
}

Routine Game_3vs3::Task_ScoreProccess() {
    StopPlayers();

    if (GameType() == eInGameType::TUTORIAL_AUTO) {
        co_await Seconds(kLessonPointSeconds);
        Serve(isRecentLeftScore);
    } else {
        const bool isDuce = IsDeuce();
        if (isDuce) ++endScore;
        // The last score banner gives the result window time to be readied.
        if (IsDecided() && MatchOutcome::OpensResult(GameType())) Owner().GetOrAdd<ResultRehearsal>();
        co_await ShowScore(isDuce);

        if (IsDecided()) {
            co_await ShowEndBanners(score >= endScore);
        } else {
            Serve(isRecentLeftScore);
        }
    }
    _task.clear();
}

void Game_3vs3::StopPlayers() {
    trajectory().HideDots();
    for (Human* human : Everyone()) {
        for (const eHumanAction stop : {MOVE_STOP, RECEIVE_STOP, TOSS_STOP}) human->AddStackAction(stop);
    }
    AI_Context::AbortTrees();
}

// The rounds of a series are sudden death.
bool Game_3vs3::IsDeuce() const {
    if (GameType() == eInGameType::USERMATCH || GameType() == eInGameType::PVP3) return false;
    return score == score2 && score == endScore - 1;
}

eScoringType Game_3vs3::CheckScoringType() const {
    if (ballCount > kMaxTouches) return eScoringType::four_touches;
    if (!lastTouchHuman) return eScoringType::normal;

    const bool touchedLeft = lastTouchHuman->isLeftTeam;
    if (touchedLeft == isRecentLeftScore) {
        const bool isAce = lastTouchHumanActions.Contains(SERVE_UNDER) || ai_context->isServeBall;
        return isAce ? eScoringType::serve_ace : eScoringType::normal;
    }
    const bool liesLeft = ball().Owner().Position().x < 0;
    if (liesLeft != touchedLeft) return eScoringType::attack_out;
    return lastTouchHumanActions.ContainsAny({SERVE, SERVE_UNDER}) ? eScoringType::serve_miss : eScoringType::touch_out;
}

}  // namespace InGame
