/*
 * Decides which requested actions get into a player's set of playing actions, and what the queue
 * and the keyboard make of them. Requests go into the left player's queue, a run of steps lets the
 * player take them, and the outcome is read from the admission event, from the playing actions or
 * from the queue itself. Playing actions that a case needs beforehand are set directly, so they
 * pass no admission. The slot order of the underlying container is checked on its own, without a
 * court.
 */
#include "engine/widgets/input.h"
#include "match/bare_court_test.h"

namespace InGame {
namespace {

using enum eHumanAction;
using Param = eActionParam;

class AdmissionTest : public BareCourtTest {
protected:
    // Whether the left player admits the request while it plays those actions.
    bool Admits(eHumanAction request, std::vector<eHumanAction> playing = {}) {
        left->playingActionDic.Clear();
        for (const eHumanAction action : playing) left->playingActionDic.Set(action, {});
        bool admitted = false;
        // Added after the setup above, so that only what the queued request causes can set the
        // flag.
        const ListenerId listener = left->onAppPlayingAction.Add(left, [&] { admitted = true; });
        left->AddStackAction(request, {1});
        Steps();
        // The listener holds a reference to a local variable, so it has to go before this function
        // returns.
        left->onAppPlayingAction.Remove(listener);
        // An admitted jump or walk may have moved the player; the next call starts from the same
        // place on the floor.
        left->Owner().SetLocalPosition({-5, 0});
        return admitted;
    }

    std::vector<ActionRequest> RequestsAfter(std::vector<KeyEvent> keys) {
        for (const KeyEvent& key : keys) Service<Input>().Post(key);
        Steps();
        // Taking the list out leaves an empty queue, so each call answers with the requests of its
        // own keys.
        return std::exchange(left->StackActionList(), {});
    }
};

TEST_F(AdmissionTest, CommittedActionsRefuseAllButWalkingStoppingAndFollowingThrough) {
    for (const eHumanAction committed : {SERVE, BLOCKING, SLIDING, JUMP, JUMP_PAINT_ATK, JUMP_SPIKE_ATK, JUMP_TOSS}) {
        SCOPED_TRACE(NameOf(committed));
        for (const eHumanAction request : {IDLE, MOVE, MOVE_STOP, RECEIVE_STOP, TOSS_STOP, RECEIVE_END, TOSS_END}) {
            EXPECT_TRUE(Admits(request, {committed})) << NameOf(request);
        }
        for (const eHumanAction request : {RECEIVE, TOSS, SLIDING, BLOCKING, JUMP}) {
            // The same request with nothing playing must pass, which pins the refusal below on the
            // committed action.
            EXPECT_TRUE(Admits(request)) << NameOf(request);
            EXPECT_FALSE(Admits(request, {committed})) << NameOf(request);
        }
        for (const eHumanAction attack : {JUMP_PAINT_ATK, JUMP_SPIKE_ATK, JUMP_TOSS}) {
            // Attacks need the jump itself: JUMP lets all three in, while JUMP_SPIKE_ATK as the
            // committed action refuses even another attack.
            EXPECT_EQ(Admits(attack, {committed}), committed == JUMP) << NameOf(attack);
        }
    }
    EXPECT_FALSE(Admits(SLIDING, {RECEIVE_END}));
    EXPECT_FALSE(Admits(TOSS_END, {TOSS_END}));
}

TEST_F(AdmissionTest, OnlyTheServerServesAndOnlyInOneWay) {
    for (const eHumanAction serve : {SERVE_UNDER, SERVE_CHARGE, SERVE}) EXPECT_FALSE(Admits(serve));
    GiveServe();
    for (const eHumanAction serve : {SERVE_UNDER, SERVE_CHARGE, SERVE}) {
        EXPECT_TRUE(Admits(serve));
        EXPECT_FALSE(Admits(serve, {SERVE_UNDER}));
        EXPECT_FALSE(Admits(serve, {SERVE}));
        // A charge can be followed by SERVE, but neither by a second charge nor by an underhand
        // serve.
        EXPECT_EQ(Admits(serve, {SERVE_CHARGE}), serve == SERVE);
    }
    EXPECT_FALSE(Admits(JUMP)) << "with the ball in hand";
}

TEST_F(AdmissionTest, ABlockIsChargedOnlyUpToTheBlockingLine) {
    // The limit is inclusive, -0.75 passes and -0.76 does not. The place is set before each call
    // because Admits moves the player back to -5.
    left->SetLocalX(-0.75f);
    EXPECT_TRUE(Admits(BLOCKING_CHARGE));
    left->SetLocalX(-0.76f);
    EXPECT_FALSE(Admits(BLOCKING_CHARGE));
}

TEST_F(AdmissionTest, OnePassTakesRequestsInOrderAndAlsoThoseOfItsListeners) {
    int admissions = 0;
    left->onAppPlayingAction.Add(left, [&] {
        // Without this guard each later admission would queue another hundred requests.
        if (++admissions > 1) return;
        for (int i = 0; i < 100; ++i) left->AddStackAction(MOVE, {-30});
    });
    left->AddStackAction(MOVE, {-1});
    for (const eHumanAction action : {JUMP, JUMP_SPIKE_ATK, JUMP_PAINT_ATK}) left->AddStackAction(action);
    Steps();

    // MOVE, JUMP and JUMP_SPIKE_ATK make three. JUMP_PAINT_ATK is refused during the spike, and
    // the hundred moves just change the target of the MOVE that is already playing, from -1 to
    // -30.
    EXPECT_EQ(admissions, 3) << "a new target is no admission";
    EXPECT_EQ(left->playingActionDic.Keys(), ActionSet({MOVE, JUMP, JUMP_SPIKE_ATK}));
    EXPECT_EQ(left->playingActionDic.Number(MOVE, Param::movePosX), -30);
    EXPECT_TRUE(left->StackActionList().empty());
}

TEST_F(AdmissionTest, OptionalNumbersLeaveTheirParametersOut) {
    left->AddStackAction(TOSS_END);
    left->AddStackAction(JUMP, {0});
    right->AddStackAction(TOSS_END, {1});
    // The second number is 0 and still turns the flag on.
    right->AddStackAction(JUMP, {0, 0});
    Steps();
    EXPECT_FALSE(left->playingActionDic.Find(TOSS_END)->Has(Param::isBack));
    EXPECT_FALSE(left->playingActionDic.Find(JUMP)->Has(Param::Toss));
    EXPECT_TRUE(right->playingActionDic.Flag(TOSS_END, Param::isBack));
    EXPECT_TRUE(right->playingActionDic.Flag(JUMP, Param::Toss));
}

TEST(PlayingActionsTest, ANewActionTakesThePlaceVacatedLast) {
    PlayingActions playing;
    for (const eHumanAction action : {MOVE, RECEIVE, TOSS}) playing.Set(action, {});
    playing.Remove(MOVE);
    playing.Remove(TOSS);
    for (const eHumanAction action : {JUMP, RECEIVE, TOSS, IDLE}) playing.Set(action, {});
    // Removing MOVE and then TOSS frees slots 0 and 2. JUMP takes 2, RECEIVE keeps 1, TOSS takes
    // 0, and IDLE finds no gap and goes to the end.
    EXPECT_EQ(std::vector(playing.Slots().begin(), playing.Slots().end()), std::vector({TOSS, RECEIVE, JUMP, IDLE}));
}

TEST_F(AdmissionTest, KeysSteerOnlyThePlayerUnderManualControl) {
    EXPECT_TRUE(RequestsAfter({{Key::A}}).empty());
    mode->player = left;
    // A has been down since before the player came under control. The key pressed last wins, and
    // releasing D falls back to A.
    EXPECT_EQ(RequestsAfter({{Key::D}}).at(0).values[0], 40);
    EXPECT_EQ(RequestsAfter({{Key::D, false}}).at(0).values[0], -40) << "A is still held";
    EXPECT_EQ(RequestsAfter({{Key::A, false}}).at(0).action, MOVE_STOP);
    EXPECT_EQ(RequestsAfter({{Key::K}}).at(0).action, RECEIVE);

    left->SetLocalX(-0.7f);
    // Close to the net the release of K also asks for a block, queued ahead of the end of the
    // receive.
    const std::vector<ActionRequest> released = RequestsAfter({{Key::K, false}});
    ASSERT_EQ(released.size(), 2U);
    EXPECT_EQ(released[0].action, BLOCKING);
    EXPECT_EQ(released[1].action, RECEIVE_STOP);
}

}  // namespace
}  // namespace InGame
