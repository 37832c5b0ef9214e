/*
 * Checks the rules that need the whole match: who may act during a serve, when a jump set is open,
 * and how one player's touch or mistake reaches the team. The constructor loads the scene, removes
 * every behaviour tree's root and waits for a server, so that no request comes from anywhere but
 * the cases. They then write the match's own state, such as the serving player or the last touch,
 * run a few frames and look at the players. A case about open play has to call BeginRally first,
 * since the serve restrictions hold until then.
 */
#include "ai/behaviour_tree_component.h"
#include "app/time.h"
#include "data/data_manager_qd.h"
#include "engine/scene/scenes.h"
#include "match/ball/ball.h"
#include "match/game_3vs3.h"
#include "match/player/human.h"
#include "match/player/human_collider_controller.h"
#include "match/player/human_emotion.h"
#include "support/game_test.h"

namespace InGame {
namespace {

using enum eHumanAction;

// The real match, with nobody steering, just before its first serve.
class PlayerInMatchTest : public GameTest {
protected:
    PlayerInMatchTest() {
        Game().localInfo.SetControll(LocalInfo::kControllAi);
        Game().PlayInGameType = eInGameType::PRACTICE;
        Service<Scenes>().Load("GameScene");
        RunFrames(2);
        match = Game().game_3vs3();
        for (Human* each : match->Everyone()) each->Get<BehaviourTreeComponent>()->BehaviourTree().root.reset();
        // EXPECT rather than ASSERT, which cannot be used in a constructor.
        EXPECT_TRUE(RunUntil([&] { return match->serveHuman && !match->isOpening(); }, 20));
        server = match->serveHuman;
        receiver = match->TeamOf(!server->isLeftTeam)[0];
        mate = match->TeamOf(!server->isLeftTeam)[1];
    }

    // Leaves the ball high above the court, last touched by the server.
    void BeginRally() {
        // Without a serving player the serve restrictions are gone.
        match->serveHuman = nullptr;
        match->isServeHandBall = false;
        match->lastTouchHuman = server;
        // From this height the ball does not come down to anybody within the few frames of a case.
        match->ball().rb->Teleport({5, 200});
    }

    bool Admits(Human& human, eHumanAction action) {
        human.AddStackAction(action);
        RunFrames(2);
        const bool admitted = human.IsPlaying(action);
        human.playingActionDic.Clear();
        // Back to the floor after a jump, but x is kept, so a place chosen by the caller holds for
        // all its requests.
        human.Owner().SetLocalPosition({human.LocalPosition().x, 0});
        return admitted;
    }

    Ref<Game_3vs3> match;
    Ref<Human> server;
    Ref<Human> receiver;
    Ref<Human> mate;
};

TEST_F(PlayerInMatchTest, TheServeRestrictsEverybodyButTheServer) {
    // At the net, so that BLOCKING_CHARGE cannot be refused for distance and the serve remains the
    // one reason.
    receiver->SetLocalX(0);
    const std::vector restricted{TOSS, JUMP, BLOCKING_CHARGE, JUMP_PAINT_ATK, JUMP_SPIKE_ATK};
    for (const eHumanAction action : restricted) EXPECT_FALSE(Admits(*receiver, action)) << NameOf(action);
    EXPECT_FALSE(receiver->isAi());
    EXPECT_TRUE(server->isAi());

    // The ball has left the hand but the serve is not over: the server may spike it, the receiver
    // still may not.
    match->isServeHandBall = false;
    server->AddStackAction(JUMP);
    RunFrames(4);
    EXPECT_FALSE(Admits(*receiver, JUMP_SPIKE_ATK));
    EXPECT_TRUE(Admits(*server, JUMP_SPIKE_ATK));

    BeginRally();
    RunFrames(4);
    // The same list as before now passes, which shows that the serve was what held it back.
    for (const eHumanAction action : restricted) EXPECT_TRUE(Admits(*receiver, action)) << NameOf(action);
    EXPECT_TRUE(receiver->isAi());
}

TEST_F(PlayerInMatchTest, AJumpSetNeedsATeamMatesBallAndCannotFollowOnesOwn) {
    BeginRally();
    // The last touch was the server's, on the other team.
    EXPECT_FALSE(Admits(*receiver, JUMP_TOSS));

    match->lastTouchHuman = receiver;
    match->lastTouchHumanActions = {JUMP, JUMP_TOSS};
    receiver->AddStackAction(JUMP_TOSS);
    for (const auto& [age, isOpen] : {std::pair(0.5f, false), {1.1f, true}}) {
        // Moves the touch into the past instead of waiting: half a second after the player's own
        // jump set the collider stays off, after 1.1 seconds it is on.
        match->lastTouchHumanActionTime = Time::time() - age;
        RunFrames(3);
        EXPECT_EQ(receiver->colliderController->tossCollider->Running(), isOpen);
    }
}

TEST_F(PlayerInMatchTest, ATouchBrieflyClosesTheTouchersTeam) {
    BeginRally();
    receiver->AddStackAction(SLIDING);
    RunFrames(3);
    match->ball().SetLayer(true);
    // Called directly and read at once, so no frame has shortened the times and they can be
    // compared exactly.
    receiver->TriggerFunction(*match->ball().Get<Collider>(), false);
    EXPECT_EQ(receiver->colliderController->GetRefreshTime(), 1);
    EXPECT_EQ(mate->colliderController->GetRefreshTime(), 0.25f);
    EXPECT_EQ(server->colliderController->GetRefreshTime(), 0);
}

TEST_F(PlayerInMatchTest, AFourthTouchKeepsTheFullGauge) {
    const SkillData& skill = DataManagerQD::GetTable<SkillData>().At(0);
    receiver->idx = skill.UnitIdx;
    receiver->grade = skill.Grade;
    receiver->skillGuage = 1;
    receiver->playingActionDic.Set(JUMP_SPIKE_ATK, {});
    // Unit, grade, spike and gauge are all in place, so the count of touches alone keeps the skill
    // from starting.
    match->ballCount = 4;
    receiver->SkillProcess(match->ball(), false);
    EXPECT_EQ(receiver->skillGuage, 1);
}

TEST_F(PlayerInMatchTest, AMissedDigShowsOnThePlayerAndAlarmsItsTeamForAWhile) {
    const auto emoteOf = [](Human* human) {
        const Human_Emotion_Node* node = human->Owner().GetInChildren<Human_Emotion>()->Showing();
        return node ? node->emotion : "";
    };
    // The 4 stands for a missed dig and sets off both emotes, one on the player and another on its
    // team.
    receiver->AddStackAction(RECEIVE_END, {4});
    RunFrames(3);
    // The mate's own set would bring an emote as well, but the alarm is still showing.
    mate->AddStackAction(TOSS_END, {1});
    RunFrames(3);
    EXPECT_EQ(emoteOf(receiver), "Fx_Emote_Dizzy");
    EXPECT_EQ(emoteOf(mate), "Fx_Emote_Alarm") << "one emote at a time";
    EXPECT_EQ(emoteOf(server), "");
    RunSeconds(1);
    EXPECT_EQ(emoteOf(mate), "");
}

}  // namespace
}  // namespace InGame
