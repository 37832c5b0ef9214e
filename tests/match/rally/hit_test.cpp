// Every hit, made in the real scene by queued requests and the ball's own contacts.
#include <gmock/gmock.h>

#include "ai/ai_context.h"
#include "app/time.h"
#include "match/ball/trajectory.h"
#include "match/flight/human_spike.h"
#include "match/player/human_collider_controller.h"
#include "support/match_test.h"

namespace {

using namespace InGame;
using enum eHumanAction;
using ePositionType::MB, ePositionType::S, ePositionType::WS;
using Key = eBallPhysicsDataKey;
using Kind = eTouchKind;
using testing::ElementsAre;

// The parameter is the frame rate, and whether the left side hits.
class HitTest : public MatchTest, public testing::WithParamInterface<std::tuple<int, bool>> {
protected:
    HitTest() {
        StartMatch();
        // Every wait in this fixture then runs in frames of this length.
        frameSeconds = 1.0f / static_cast<float>(std::get<0>(GetParam()));
    }

    Human& Own(ePositionType position = WS) const { return *Match().PlayerAt(isLeft, position); }
    Human& Other() const { return *Match().PlayerAt(!isLeft, WS); }
    // The x of a distance from the net on the hitting side.
    float OwnX(float distance) const { return -forward * distance; }
    // Positive while the ball flies towards the opponents, whichever side is hitting.
    float Advance() const { return Ball().rb->Velocity().x * forward; }

    // Stands the player there, facing the net, with no touch to recover from.
    Human& Stand(Human& human, float distance) {
        human.AddStackAction(MOVE_STOP);
        // Waits for the queue, the playing actions and the closure after a touch, as any of them
        // could spoil the next hit. The place is set afterwards, so no leftover walk can shift it.
        EXPECT_TRUE(PlayUntil([&] {
            return human.StackActionList().empty() && human.playingActionDic.Empty() &&
                   human.colliderController->GetRefreshTime() == 0;
        }));
        human.SetLocalX(OwnX(distance));
        human.FaceNet();
        return human;
    }

    void JumpHigh(Human& human) {
        human.AddStackAction(JUMP);
        // Below 2 the rise is nearly spent, so the player is close to the top of the jump. A
        // failed ASSERT leaves this helper but not the calling case.
        ASSERT_TRUE(PlayUntil(
            [&] { return human.isJumping() && human.playingActionDic.Number(JUMP, eActionParam::AccelerationY) < 2; }));
    }

    bool AwaitTouch(float seconds = 3) {
        // The count is taken when the wait begins, so earlier touches in the list do not end it.
        return PlayUntil([&, before = touches.size()] { return touches.size() > before; }, seconds);
    }

    // Asks for the action and sends the ball into the collider that it shows.
    void Hit(Human& human, eHumanAction action, const Collider& collider, Vec2 offset = {}, Vec2 velocity = {0, -3}) {
        human.AddStackAction(action);
        // The collider comes on some time after the request; a ball thrown earlier could pass
        // through before it is there.
        ASSERT_TRUE(PlayUntil([&] { return collider.Running(); }, 1));
        // Aims at the collider's centre as it is now, since the player may be moving or in the
        // air.
        Throw(collider.Owner().ToWorld(collider.offset) + offset, velocity);
        ASSERT_TRUE(AwaitTouch(0.2f));
    }

    void ExpectPointFor(bool isOwnSide, eScoringType type) {
        ASSERT_TRUE(PlayUntil([] { return Match().isScoreCheck(); }));
        // Equal values mean a point for the left: its own point when the left hits, or the
        // opponents' point when the right does.
        EXPECT_EQ(Match().isRecentLeftScore, isOwnSide == isLeft);
        EXPECT_THAT(points, ElementsAre(type));
    }

    void ExpectPasses(Vec2 target, float time) {
        // The ball is looked at in the first frame at or after the agreed time, and the tolerance
        // allows for its flight within that frame.
        ASSERT_TRUE(PlayUntil([&] { return Time::time() >= time; }));
        EXPECT_LT(Distance(Ball().Owner().Position(), target), 0.6f);
    }

    bool isLeft = std::get<1>(GetParam());
    // The net is at x 0 and the left side is negative. This initializer reads isLeft, so it has to
    // stay declared after it.
    float forward = isLeft ? 1 : -1;
};

INSTANTIATE_TEST_SUITE_P(FrameRatesAndSides, HitTest,
                         testing::Values(std::tuple{60, true}, std::tuple{30, false}, std::tuple{144, false}));

TEST_P(HitTest, AnUnderhandServeThatNobodyTouchesIsAnAce) {
    Match().Serve(isLeft);
    Human& server = *Match().serveHuman;
    server.AddStackAction(SERVE_UNDER);
    ASSERT_TRUE(AwaitTouch());

    EXPECT_EQ(Match().lastActionType, server.AttackRow().Serve_ActionType);
    // The serve is not one of the team's three touches.
    EXPECT_EQ(Match().ballCount, 0);
    // The serve itself is over, yet the turn still counts as a serve turn, and the untouched ball
    // then scores as an ace.
    EXPECT_FALSE(Match().isServe());
    EXPECT_TRUE(Match().IsServeTurn());
    EXPECT_TRUE(Match().ai_context->isReceive);
    ExpectPointFor(true, eScoringType::serve_ace);
}

TEST_P(HitTest, AServeTossThatDropsIsAServeMiss) {
    Match().Serve(isLeft);
    Match().serveHuman->AddStackAction(SERVE_CHARGE);
    // Queued right behind the charge, since SERVE is the serve that may follow it. The touch
    // awaited next is the toss, not a hit over the net.
    Match().serveHuman->AddStackAction(SERVE);
    ASSERT_TRUE(AwaitTouch());
    EXPECT_EQ(Match().lastActionType, Key::SERVE_FLOATING);
    ExpectPointFor(false, eScoringType::serve_miss);
}

TEST_P(HitTest, AJumpServeFliesByScriptUntilATouchTakesItOver) {
    Match().Serve(isLeft);
    Human& server = *Match().serveHuman;
    server.AddStackAction(SERVE_CHARGE);
    server.AddStackAction(SERVE);
    ASSERT_TRUE(AwaitTouch());
    // The toss has closed the server's colliders. Jumping with under 0.3 seconds left means that
    // they are open again for the spike.
    ASSERT_TRUE(PlayUntil([&] { return server.colliderController->GetRefreshTime() < 0.3f; }));
    JumpHigh(server);
    Hit(server, JUMP_SPIKE_ATK, *server.colliderController->spikeCollider);

    EXPECT_THAT(touches, ElementsAre(Kind::serve_toss, Kind::serve_jump));
    EXPECT_EQ(Match().lastActionType, server.AttackRow().JumpSpikeServe_ActionType);
    // The flight is now driven by the server's spike script and not by the physics.
    EXPECT_TRUE(server.spike->IsRun());
    EXPECT_FALSE(Match().serveJumpHuman);

    // Not only a dig ends the script: a set does too.
    ASSERT_TRUE(PlayUntil([&] { return Ball().Owner().Position().x * forward > 1; }));
    Touch(Other(), TOSS);
    EXPECT_FALSE(server.spike->IsRun());
    // Ending the script must hand the ball back to the physics and drop both collision callbacks,
    // or the old flight would still answer the next landing.
    EXPECT_FALSE(Ball().rb->IsKinematic());
    EXPECT_FALSE(Match().onCollisionCourt || Match().onCollisionNet);
}

TEST_P(HitTest, DigsAndSetsKeepTheBallUntilTheThirdTouchSendsItOver) {
    // One row covers every lead from -99 to 99, so each first dig has quality 1 whatever the
    // players' levels.
    UseTable<StatDefRateData>({{.CompMin = -99, .CompMax = 99, .ReceiveBall1_Lv1_Rate = 1}});
    const struct {
        eHumanAction action;
        int touch;
        Key key;
    } cases[] = {
        {RECEIVE, 1, Key::RECEIVE_BALL1_LV1}, {RECEIVE, 2, Key::RECEIVE_BALL2}, {RECEIVE, 3, Key::RECEIVE_BALL3},
        {SLIDING, 1, Key::SLIDING},           {TOSS, 2, Key::TOSS_BALL2},       {TOSS, 3, Key::TOSS_BALL3},
        {JUMP_TOSS, 2, Key::TOSS_BALL2},      {JUMP_TOSS, 3, Key::TOSS_BALL3},
    };
    for (const auto& [action, touch, key] : cases) {
        SCOPED_TRACE(NameOf(key));
        // A first touch follows the opponents' ball. Later ones follow a team mate, with the
        // earlier touches already counted: touch 3 opens at 2.
        OpenRally(touch == 1 ? Other() : Own(MB), touch - 1);
        Human& human = Stand(Own(), 12);
        // The stances walk to where the ball is expected.
        for (const float height : {Match().receivePosY, Match().tossPosY}) {
            Match().trajectory().SetBallDrop(height, OwnX(12));
        }
        if (action == JUMP_TOSS) JumpHigh(human);
        const Human_ColliderController& hands = *human.colliderController;
        // The default fits both TOSS and JUMP_TOSS.
        const Collider* collider = hands.tossCollider.Get();
        if (action == RECEIVE) collider = hands.receiveCollider.Get();
        if (action == SLIDING) collider = hands.slidingCollider;
        Hit(human, action, *collider);

        EXPECT_EQ(Match().lastActionType, key);
        EXPECT_EQ(Match().ballCount, touch);
        EXPECT_GT(Ball().rb->Velocity().y, 0);
        // The third touch gives the ball to the other side: for a left hitter this is true at
        // touches 1 and 2 and false at 3.
        EXPECT_EQ(Match().IsBallLeftTeam(), isLeft == (touch < 3));
    }
}

TEST_P(HitTest, AJumpSetFollowsTheSettersStep) {
    // From 8 units off the net, a step towards 2 leads to a front set and a step towards 16 to a
    // back set.
    for (const auto& [target, key] : {std::pair{2.0f, Key::TOSS_BALL2_FRONT}, {16.0f, Key::TOSS_BALL2_BACK}}) {
        OpenRally(Own(), 1);
        Human& setter = Stand(Own(S), 8);
        JumpHigh(setter);
        // Queued once the setter is in the air, so it is the step during the jump that decides.
        setter.AddStackAction(MOVE, {OwnX(target)});
        Hit(setter, JUMP_TOSS, *setter.colliderController->tossCollider);
        EXPECT_EQ(Match().lastActionType, key);
    }
}

TEST_P(HitTest, AgreedSetsMeetTheAttackerOnTimeOrElseAreOrdinary) {
    // References into the match's own context, so that the assignments below are what the setter's
    // touch reads.
    AI_Context_BackAttack& back = Match().ai_context->AI_Context_BackAttack();
    AI_Context_QuickAttack& quick = Match().ai_context->AI_Context_QuickAttack();
    // With 0.6 seconds there is time to meet the attacker; with none left the agreement is dropped
    // and the set becomes an ordinary one.
    for (const float seconds : {0.6f, 0.0f}) {
        OpenRally(Own(MB), 1);
        Human& attacker = Stand(Own(), 9);
        Human& setter = Stand(Own(S), 6);
        back = {.isBackToss = true, .backer = &attacker, .hitPosY = 5.5f, .hitTime = seconds};
        Throw({OwnX(6), 2.4f}, {0, -3});
        Touch(setter, TOSS);
        EXPECT_EQ(Match().lastActionType, seconds > 0 ? Key::TOSS_BALL2_BACK : Key::TOSS_BALL2);
        // The meeting point is where the attacker's spike collider is, spikeOffset.x nearer the
        // net than the player at 9.
        if (seconds > 0) ExpectPasses({OwnX(9 - attacker.spikeOffset.x), 5.5f}, Time::time() + seconds);

        OpenRally(Own(), 1);
        // This time is a point on the clock, whereas hitTime above is a span counted from the
        // touch.
        quick = {.quickHitPos = {OwnX(1.5f), 5}, .isAbleQuickHit = true, .quickHitTime = Time::time() + seconds};
        Throw({OwnX(4), 4.5f}, {0, -3});
        Touch(setter, JUMP_TOSS);
        EXPECT_EQ(quick.isQuickToss, seconds > 0);
        EXPECT_EQ(Match().lastActionType, seconds > 0 ? Key::TOSS_BALL2_FRONT : Key::TOSS_BALL2);
        if (seconds > 0) ExpectPasses(quick.quickHitPos, quick.quickHitTime);
    }
}

TEST_P(HitTest, AttacksGoOverAndPickTheirKindByStatTechniqueAndPlace) {
    Human& attacker = Own();
    attacker.atk = 200;
    const StatAttackData& row = attacker.AttackRow();
    const StatAttackData& raised = DataManagerQD::GetTable<StatAttackData>().At(row.idx + 2);
    // If both rows named the same kind, the case with the technique would pass without the
    // technique doing anything.
    ASSERT_NE(row.SpikeNormal_ActionType, raised.SpikeNormal_ActionType);
    // The second technique points far past the table, and the attack then keeps the kind of the
    // player's own row.
    UseTable<TechniqueInfo>({{.idx = 1, .AddIdx = 2}, {.idx = 2, .AddIdx = 999}});
    // Places and techniques are told apart: 1.5 from the net picks the net kind, 5 makes a back
    // attack, and a feint keeps its own kind even with a technique.
    const struct {
        eHumanAction action;
        float distance;
        int technique;
        Key key;
        Kind kind;
    } cases[] = {
        {JUMP_SPIKE_ATK, 3, -1, row.SpikeNormal_ActionType, Kind::spike},
        {JUMP_SPIKE_ATK, 1.5f, -1, row.SpikeNet_ActionType, Kind::spike},
        {JUMP_SPIKE_ATK, 3, 1, raised.SpikeNormal_ActionType, Kind::quick},
        {JUMP_SPIKE_ATK, 5, 2, row.SpikeNormal_ActionType, Kind::back_attack},
        {JUMP_PAINT_ATK, 3, 1, row.SpikePaint_ActionType, Kind::feint},
    };
    for (const auto& [action, distance, technique, key, kind] : cases) {
        SCOPED_TRACE(NameOf(kind));
        OpenRally(Own(S), 2);
        Stand(attacker, distance).techniqueIdx = technique;
        // Attacks are admitted during a jump, and near its top the collider is high enough to send
        // the ball over.
        JumpHigh(attacker);
        Hit(attacker, action, *attacker.colliderController->spikeCollider);

        EXPECT_EQ(Match().lastActionType, key);
        EXPECT_EQ(touches.back(), kind);
        EXPECT_EQ(Match().isSpike, action == JUMP_SPIKE_ATK);
        // The expected landing place must lie beyond the net.
        EXPECT_GT(Match().GetBallDrop_Receive() * forward, 0);
    }
    // Nobody takes the last attack, the feint, so it lands and scores.
    ExpectPointFor(true, eScoringType::normal);
}

TEST_P(HitTest, PalmsDriveTheBallBackAndFingertipsPopItUpWithoutCountingATouch) {
    for (const bool isHard : {true, false}) {
        OpenRally(Other());
        Human& blocker = Stand(Own(MB), Match().blockingPosX);
        blocker.AddStackAction(BLOCKING_CHARGE);
        // The condition never holds, so this simply plays for the whole charge time, and the
        // result is of no interest.
        PlayUntil([] { return false; }, blocker.blockMaxChargeTime);
        blocker.AddStackAction(BLOCKING);
        ASSERT_TRUE(PlayUntil([&] {
            // Near the top of the block, where the hands hardly move while the ball arrives.
            return blocker.isJumping() && blocker.playingActionDic.Number(BLOCKING, eActionParam::AccelerationY) < 4;
        }));

        const Human_ColliderController& hands = *blocker.colliderController;
        const Vec2 palms = hands.blockingHandCollider->Owner().Position();
        // Just above the upper edge of the body collider: half its height plus 0.25.
        const Vec2 fingertips =
            hands.blockingBodyCollider->Owner().Position() + Vec2{0, hands.blockingBodyCollider->size.y / 2 + 0.25f};
        // Starts 0.7 on the opponents' side of the chosen spot and flies back at the blocker.
        Throw((isHard ? palms : fingertips) + Vec2{forward * 0.7f, 0}, {-forward * 30, 0});
        ASSERT_TRUE(AwaitTouch(0.2f));

        EXPECT_EQ(Match().lastActionType, isHard ? Key::BLOCKING_LV3 : Key::BLOCKING_LV2);
        EXPECT_EQ(Match().isBlockingLv3, isHard);
        // A hard block returns the ball to the opponents, while a soft one lets it carry on into
        // the blocker's court.
        EXPECT_EQ(Advance() > 0, isHard);
        EXPECT_EQ(Match().ballCount, 0);
        // In both cases the ball now belongs to the blocking side, which still has all its
        // touches.
        EXPECT_EQ(Match().isLeftBall, isLeft);
    }
}

}  // namespace
