/*
 * Follows what the left player's figure shows while actions are requested and steps or frames run.
 * Playing actions are matched against the conditions of animation nodes, the chosen node names
 * clips, effects and sounds, and the skeleton plays the clip. The cases read the skeleton's clip
 * name and clip time after each run, so they see the result of the whole chain. Some of them
 * replace the nodes of this one player to single out a rule of the choice.
 */
#include "app/time.h"
#include "engine/markup/templates.h"
#include "engine/skeleton/skeleton_view.h"
#include "match/bare_court_test.h"
#include "match/player/human_animation.h"
#include "match/player/human_emotion.h"
#include "support/recorded_audio.h"

namespace InGame {
namespace {

using enum eHumanAction;
using Clips = std::vector<std::string>;

class HumanAnimationTest : public BareCourtTest {
protected:
    Skeleton& Figure() const { return left->animation->anim->GetSkeleton(); }

    // The clips that the left player goes through.
    Clips ClipsDuring(int steps) {
        Clips clips;
        for (int i = 0; i < steps; ++i) {
            Steps();
            // Only a change of name adds an entry, so a clip that loops or starts again under the
            // same name is listed once.
            if (clips.empty() || clips.back() != Figure().ClipName()) clips.emplace_back(Figure().ClipName());
        }
        return clips;
    }
};

TEST_F(HumanAnimationTest, ConditionsCompareNumbersAndFlags) {
    using enum eRelationType;
    left->playingActionDic.Set(JUMP, ActionParams().Set(eActionParam::Delay, 2).SetFlag(eActionParam::Toss, true));
    // Builds a one-off condition on JUMP and puts it to the player; the value arrives as text and
    // is parsed first.
    const auto holds = [&](eParamType type, eRelationType relation, eActionParam key, const char* value) {
        return Human_Action_Info{JUMP, type, relation, key, Parse<ParamValue>(value)}.Evaluate(*left);
    };
    // The signs answer for the values 1, 2 and 3 against a stored 2, which stands on the left of
    // the relation: LESS gives "--+" because only 2 < 3 holds. Max holds whatever the value.
    const std::pair<eRelationType, std::string> against123[] = {
        {EQUAL, "-+-"},      {NOT_EQUAL, "+-+"},     {LESS, "--+"}, {GREATER, "+--"},
        {LESS_EQUAL, "-++"}, {GREATER_EQUAL, "++-"}, {Max, "+++"}};
    for (const auto& [relation, expected] : against123) {
        std::string answers;
        for (const char* value : {"1", "2", "3"}) {
            answers += holds(eParamType::FLOAT, relation, eActionParam::Delay, value) ? '+' : '-';
        }
        EXPECT_EQ(answers, expected) << NameOf(relation);
    }
    EXPECT_TRUE(holds(eParamType::BOOLEAN, NOT_EQUAL, eActionParam::Toss, "false"));
    // Flags know no order: true is not greater than false here.
    EXPECT_FALSE(holds(eParamType::BOOLEAN, GREATER, eActionParam::Toss, "false"));
    // A missing parameter does not count as false, so even this comparison fails.
    EXPECT_FALSE(holds(eParamType::BOOLEAN, EQUAL, eActionParam::Serve, "false")) << "it lacks that parameter";
}

TEST_F(HumanAnimationTest, AnAttackRunsUpCrouchesLeapsSwingsAndLands) {
    left->AddStackAction(MOVE, {-2.5f});
    left->AddStackAction(JUMP, {0.4f});
    EXPECT_EQ(ClipsDuring(35), (Clips{"run", "jump_ready", "jump"}));
    // Requested while the jump clip is still showing, since the attack belongs to a player in the
    // air.
    left->AddStackAction(JUMP_SPIKE_ATK);
    EXPECT_EQ(ClipsDuring(50), (Clips{"spike", "land", "ready"}));
    EXPECT_TRUE(Figure().Playing()->loop);
}

TEST_F(HumanAnimationTest, EveryNodeNamesClipsAndEffectsThatExist) {
    const auto expectEffect = [](const std::string& name) {
        // An empty name means no effect and passes.
        EXPECT_TRUE(name.empty() || Service<Templates>().Find("Effect/InGame/" + name)) << name;
    };
    for (const Human_Animation_Node& node : left->animation->aniNodes) {
        // Relies on Play throwing for a clip that the skeleton lacks.
        for (const std::string& clip : node.animations) EXPECT_NO_THROW(Figure().Play(clip, false)) << clip;
        expectEffect(node.fx);
    }
    for (const auto& node : left->Owner().GetInChildren<Human_Emotion>()->emoNodes) expectEffect(node.emotion);
}

TEST_F(HumanAnimationTest, AFlagOverrulesTheActionsAndANodeWithoutClipsKeepsTheClip) {
    Human_Animation& animation = *left->animation;
    animation.flagNodes = {{Human_Animation::AnimationFlag::TOSS_SUCCESS, "cheer"}};
    // With the fallback node emptied, a player who does nothing has no clip to change to, which
    // the second half below depends on.
    animation.NullNode = {};
    animation.Flag(Human_Animation::AnimationFlag::TOSS_SUCCESS, true);
    left->AddStackAction(MOVE, {-30});
    EXPECT_EQ(ClipsDuring(10), Clips{"cheer"});
    // The flag's node is chosen again in every step, and the clip's time must keep growing all the
    // same.
    EXPECT_GT(Figure().Playing()->time, 0.1f) << "it is not restarted";

    animation.Flag(Human_Animation::AnimationFlag::TOSS_SUCCESS, false);
    // This step lets the run clip replace "cheer". If MOVE_STOP came at once, there would be no
    // run clip to keep.
    Steps();
    left->AddStackAction(MOVE_STOP);
    EXPECT_EQ(ClipsDuring(10), Clips{"run"});

    // A node with a sound but no clips plays the sound over the clip that was playing.
    RecordedAudio& audio = RecordedAudio::Install();
    animation.aniNodes.push_back({.actionInfos = {Human_Action_Info{.action = JUMP}}, .sfx = {"tap"}});
    left->AddStackAction(JUMP, {1});
    EXPECT_EQ(ClipsDuring(3), Clips{"run"});
    EXPECT_NE(std::ranges::find(audio.played, "tap"), audio.played.end());
}

TEST_F(HumanAnimationTest, ClipsKeepTimeAtAnyFrameRate) {
    left->AddStackAction(MOVE, {-40});
    Steps();
    for (const float rate : {30.0f, 60.0f, 144.0f}) {
        const float before = Figure().Playing()->time;
        RunSeconds(1, 1 / rate);
        // One second of frames must advance the clip by one second, whether it is cut into 30, 60
        // or 144 frames.
        EXPECT_NEAR(Figure().Playing()->time - before, 1, 0.05f) << rate;
    }
}

TEST_F(HumanAnimationTest, InSlowMotionThePictureMovesInEveryFrameAndTheBonesOnlyInSteps) {
    left->AddStackAction(MOVE, {-40});
    Steps(20);
    SkeletonView& view = *left->animation->anim;
    // The drawn origin includes the view's lead over the last step; the bone's origin below does
    // not, so it changes when the skeleton itself is advanced.
    const auto drawn = [&] { return Figure().Pieces(false, view.drawnLead).back().transform.origin; };
    const auto stepped = [&] { return Figure().BoneTransform(*Figure().FindBone("ball")).origin; };

    Time::SetCustomTimeScale(0.1f);
    int boneMoves = 0;
    for (int frame = 0; frame < 24; ++frame) {
        const Vec2 wasDrawn = drawn();
        const Vec2 wasStepped = stepped();
        RunFrames(1);
        // A single frame without movement would show as a stutter.
        EXPECT_NE(drawn(), wasDrawn) << frame;
        boneMoves += stepped() != wasStepped;
    }
    // One to three bone moves in 24 frames: at a tenth of the speed few steps fall due, and the
    // tolerance covers where they fall among the frames.
    EXPECT_NEAR(boneMoves, 2, 1);
}

}  // namespace
}  // namespace InGame
