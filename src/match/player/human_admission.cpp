/*
 * Decides which requested actions a player starts, and with which parameters. Requests collect in
 * `stackActionList` until `PlayingActionControl` walks them in order, drops those that play
 * already or that `Refuses` rejects, and enters the rest in `playingActionDic` with the values of
 * `StartingParams`. As each admission changes what plays, it can decide the fate of the requests
 * behind it. The rules also read the match for whose serve it is and who touched the ball last.
 */
#include "app/game_manager.h"
#include "match/game_3vs3.h"
#include "match/player/human.h"

namespace InGame {

using enum eHumanAction;
using Param = eActionParam;

namespace {

// Outside the 3-vs-3 match none of these three restricts anybody.

bool IsServeTurn() {
    const Game_3vs3* match = GameManager::Instance().game_3vs3();
    return match && match->IsServeTurn();
}

bool IsSomeoneServing() {
    const Game_3vs3* match = GameManager::Instance().game_3vs3();
    return match && (match->serveHuman || match->serveJumpHuman);
}

bool OpponentTouchedLast(const Human& human) {
    const Game_3vs3* match = GameManager::Instance().game_3vs3();
    // Before the first touch there is no last toucher, and the answer is false.
    return match && match->lastTouchHuman && match->lastTouchHuman->isLeftTeam != human.isLeftTeam;
}

}  // namespace

// Numbers past the second are dropped. Listeners hear of the request when it is queued, so it may
// still be refused later. The result is false in every case and says nothing about admission.
bool Human::AddStackAction(eHumanAction action, std::initializer_list<float> value) {
    ActionRequest request{action};
    request.valueCount = std::min(static_cast<int>(value.size()), ActionRequest::kMaxValues);
    std::copy_n(value.begin(), request.valueCount, request.values.begin());
    stackActionList.push_back(request);
    onStackAction.Raise(request);
    return false;
}

bool Human::ClearStackAction() {
    stackActionList.clear();
    return true;
}

// The action is stored before the event goes out, because listeners such as
// `Human_Animation::Update_Animation` match their nodes against `playingActionDic`.
void Human::AddPlayingAction(eHumanAction action, const ActionParams& params) {
    playingActionDic.Set(action, params);
    onAppPlayingAction.Raise();
}

void Human::PlayingActionControl() {
    // By index and by copy: a listener of an admission may queue more, which this pass admits too.
    for (size_t i = 0; i < stackActionList.size(); ++i) {
        const ActionRequest request = stackActionList[i];
        // A repeated MOVE replaces the parameters of the one that plays, so the target can change
        // under way. It is no new action, so `onAppPlayingAction` stays silent.
        if (request.action == MOVE && IsPlaying(MOVE)) {
            playingActionDic.Set(MOVE, StartingParams(request));
            continue;
        }
        if (IsPlaying(request.action) || Refuses(request.action)) continue;
        AddPlayingAction(request.action, StartingParams(request));
        if (request.action != RECEIVE) continue;
        // Set only after the listeners have run, so during the event RECEIVE has no Move parameter
        // and conditions on it fail. The stance is looked up afresh, as a listener may have ended
        // it.
        if (ActionParams* stance = playingActionDic.Find(RECEIVE)) stance->SetFlag(Param::Move, false);
    }
    // Refused requests go too: nothing is retried, so whoever steers must ask again.
    stackActionList.clear();
}

// Beyond the rule for all, that no action is admitted while it plays already.
bool Human::Refuses(eHumanAction action) const {
    const bool isBlocked = GetContainDelayPlayingAction();
    // Only the three attacks made from a jump use this second test, which names JUMP.
    const bool isBlockedInAir = GetContainDelayPlayingAction({JUMP});
    switch (action) {
        case IDLE:
        case MOVE:
        case MOVE_STOP:
        case RECEIVE_STOP:
        case RECEIVE_END:
        case TOSS_STOP:
        case TOSS_END: return false;
        case RECEIVE:
        case BLOCKING: return isBlocked;
        case TOSS: return isBlocked || IsSomeoneServing();
        // The underhand serve and the charged one shut each other out, and both are open to the
        // serving player alone.
        case SERVE_UNDER: return isBlocked || IsPlaying(SERVE_CHARGE) || !isServeHuman();
        case SERVE_CHARGE:
        case SERVE: return isBlocked || IsPlaying(SERVE_UNDER) || !isServeHuman();
        case SLIDING: return isBlocked || IsPlaying(RECEIVE_END);
        case BLOCKING_CHARGE: return isBlocked || !isBlockingPosition() || IsServeTurn();
        // During a serve turn only the server may jump.
        case JUMP: return isBlocked || isHandBall() || (IsServeTurn() && !isServeHuman());
        case JUMP_PAINT_ATK: return isBlockedInAir || IsSomeoneServing();
        case JUMP_SPIKE_ATK:
            // While somebody serves, a spike needs a jump marked Serve. `StartingParams` begins
            // each JUMP with that flag down, so it has to be raised after the jump was admitted.
            return isBlockedInAir || (IsSomeoneServing() && !playingActionDic.Flag(JUMP, Param::Serve));
        case JUMP_TOSS: return isBlockedInAir || IsSomeoneServing() || OpponentTouchedLast(*this);
        case Max: break;
    }
    return true;
}

ActionParams Human::StartingParams(const ActionRequest& request) const {
    // Reads as 0 when the request carries no number. Cases that must tell a missing number from a
    // 0 look at `valueCount`.
    const float first = request.values[0];
    ActionParams params;
    switch (request.action) {
        case MOVE: return params.Set(Param::movePosX, first);
        case RECEIVE_END: return ReceiveEndParams(static_cast<int>(first));
        case TOSS_END:
            // With 1 the flag is true, with 0 it is false but present. Without a number it stays
            // unset, and then even a condition that isBack is false does not hold.
            if (request.valueCount > 0) params.SetFlag(Param::isBack, first == 1);
            return params.SetFlag(Param::TossStart, true).Set(Param::Delay, tossDelay);
        case SERVE_UNDER:
            return params.Set(Param::TouchDelay, serveUnderBallTouchDelay).Set(Param::Delay, serveUnderEndDelay);
        case SERVE:
            params.Set(Param::Force, 0);
            return params.Set(Param::TouchDelay, serveBallTouchDelay).Set(Param::Delay, serveEndDelay);
        case SERVE_CHARGE:
        case BLOCKING_CHARGE: return params.Set(Param::ChargeTime, 0);
        case SLIDING:
            params.Set(Param::AccelerationX, slidingMoveSpd).Set(Param::AccelerationY, slidingJumpPow);
            return params.SetFlag(Param::JumpStart, true).Set(Param::Delay, slidingDelay);
        case BLOCKING: return params.Set(Param::AccelerationY, 0).SetFlag(Param::JumpStart, true);
        case JUMP:
            // Only the presence of a second number counts: the values {0.2, 0} raise Toss as well.
            if (request.valueCount > 1) params.SetFlag(Param::Toss, true);
            params.Set(Param::Delay, first).Set(Param::AccelerationY, jumpPow());
            return params.SetFlag(Param::JumpStart, true).SetFlag(Param::Serve, false);
        case JUMP_PAINT_ATK: return JumpAttackParams(jumpPaintAtkDelay);
        case JUMP_SPIKE_ATK: return JumpAttackParams(jumpSpikeAtkDelay);
        case JUMP_TOSS:
            params = JumpAttackParams(jumpTossDelay);
            return request.valueCount > 0 ? params.Set(Param::Direction, first) : params;
        default: return params;
    }
}

// The window becomes the Delay that `Human_ColliderController::Choose` checks: the attack has a
// hit collider only while it is not below 0.
ActionParams Human::JumpAttackParams(float window) {
    return ActionParams().SetFlag(Param::Start, true).Set(Param::Delay, window);
}

ActionParams Human::ReceiveEndParams(int level) const {
    struct FollowThrough {
        float delay;
        float move;
    };
    const std::array<FollowThrough, 4> levels{
        {{receive1Dealy, receive1Move}, {receive2Dealy, receive2Move}, {receive3Dealy, 0}, {receive4Dealy, 0}}};

    ActionParams params;
    params.SetFlag(Param::ReceiveStart, true);
    // A level outside 1 to 4, such as the 0 of a request without a number, yields ReceiveStart
    // alone, with no Delay or movePosX. Level 2 reads entry 1 and so takes `receive2Dealy` and
    // `receive2Move`.
    if (level < 1 || level > std::ssize(levels)) return params;
    const auto [delay, move] = levels[level - 1];
    return params.Set(Param::defenceLevel, static_cast<float>(level))
        .Set(Param::Delay, delay)
        .Set(Param::movePosX, move);
}

}  // namespace InGame
