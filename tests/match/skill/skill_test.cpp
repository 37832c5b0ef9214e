/*
 * Plays skill spikes from the strike through the staging and the flight to the point, and checks
 * that time, darkness, physics and menus are handed back afterwards. Strike prepares the gauge,
 * the set and an empty court before the spike that sets off the skill. The staging then stops time
 * and darkens the scene, and the ball flies a fixed path until it lands or is touched. A test that
 * edits the skill table does so before it starts the match.
 */
#include "ai/ai_context.h"
#include "app/time.h"
#include "engine/render/alpha_group.h"
#include "engine/render/sprite_view.h"
#include "engine/scene/scenes.h"
#include "engine/skeleton/skeleton_view.h"
#include "match/ball/trajectory.h"
#include "match/player/human_animation.h"
#include "match/skill/human_skill.h"
#include "match_ui/pause/in_game_menu_popup.h"
#include "support/match_test.h"
#include "support/recorded_audio.h"

namespace {

using namespace InGame;

class SkillTest : public MatchTest {
protected:
    // Strike gives the striker this grade and EditSkill looks for a row with it, so the two must
    // agree for an edited skill to be used.
    static constexpr eGrade kGrade = eGrade::SSS;

    // The striker spikes with a full gauge, high above its own half.
    void Strike(Human& striker, int unit) {
        striker.idx = unit;
        striker.grade = kGrade;
        striker.skillGuage = 1;
        Human& setter = *Match().PlayerAt(striker.isLeftTeam, ePositionType::S);
        // The setter's touch is the second, which makes the spike the third and last one allowed.
        OpenRally(setter, 2);
        // Nobody is to dig it.
        for (Human* human : Match().Everyone()) {
            human->playingActionDic.Clear();
            human->SetLocalX(-30 * human->TowardsNet());
        }
        // TowardsNet gives the direction, so a left striker gets the ball at x -3 and a right one
        // at x 3.
        Throw({-3 * striker.TowardsNet(), 5.5f}, {});
        Touch(striker, eHumanAction::JUMP_SPIKE_ATK);
    }

    // Unit 0 gets its skill with these changes.
    static void EditSkill(const std::function<void(SkillData&)>& edit) {
        SkillData skill = *DataManagerQD::GetTable<SkillData>().FindIf(
            [](const SkillData& row) { return row.UnitIdx == 0 && row.Grade == kGrade; });
        edit(skill);
        // The edited row becomes the whole table, so no other unit or grade has a skill
        // afterwards.
        UseTable<SkillData>({skill});
    }

    static Object& Tagged(std::string_view tag) { return *Service<Scenes>().FindWithTag(tag); }
    // The background fades in as the court and the UI fade out. The comparison is exact, so it
    // suits only settled values such as 0 and 1.
    static void ExpectDarkness(float darkness) {
        EXPECT_EQ(Tagged("Skill_BackGround").Get<SpriteView>()->color.a, darkness);
        EXPECT_EQ(Tagged("Skill_Court").Get<SpriteView>()->color.a, 1 - darkness);
        EXPECT_EQ(Tagged("Skill_CanvasUI").Get<AlphaGroup>()->alpha, 1 - darkness);
    }
};

TEST_F(SkillTest, EveryShippedSkillFliesToItsAnnouncedSpotAndScores) {
    StartMatch();
    Match().endScore = 100;
    bool isLeft = false;
    for (const SkillData& skill : DataManagerQD::GetTable<SkillData>()) {
        if (skill.Grade != kGrade) continue;
        SCOPED_TRACE(fmt::format("{} {}", skill.TrajectoryType, skill.TrajectoryIdx));
        isLeft = !isLeft;
        // The flights are tried at two frame rates, as their spot and time must not depend on the
        // frame length.
        frameSeconds = skill.TrajectoryIdx == 1 ? 1.0f / 144 : 1.0f / 30;
        Human& striker = isLeft ? Left() : Right();
        Strike(striker, skill.UnitIdx);
        ASSERT_TRUE(PlayUntil([] { return Ball().isSkillTrajectory; }));
        // The announced spot and time are read as the flight begins, to be compared with the real
        // landing later.
        const float dropX = Ball().dropX;
        const BallDrop receive = Match().trajectory().GetBallDrop(Match().receivePosY);
        // The product is positive only beyond the net: for a right striker both factors are
        // negative.
        EXPECT_GT(receive.x * striker.TowardsNet(), 0);
        EXPECT_TRUE(Game().ai_context()->isReceive);

        ASSERT_TRUE(PlayUntil([] { return Match().isScoreCheck(); }, 3));
        EXPECT_EQ(Match().isRecentLeftScore, isLeft);
        EXPECT_NEAR(Ball().Owner().Position().x, dropX, 1.5f);
        EXPECT_NEAR(Time::time(), receive.time, 0.2f);
        RunFrames(2);
        EXPECT_FALSE(Ball().rb->IsKinematic());
        EXPECT_GT(Ball().rb->Velocity().y, 3);

        frameSeconds = 1.0f / 30;
        AwaitServe();
        // The staging can outlast the rally, so the next strike waits until it is over.
        ASSERT_TRUE(PlayUntil([&] { return !striker.skill->isPlaying; }));
    }
}

TEST_F(SkillTest, TheStagingFreezesDarkensFlashesAndRestores) {
    StartMatch();
    const auto& audio = RecordedAudio::Install();
    const Material& figure = Right().animation->anim->material;
    Strike(Left(), 0);
    const SkillData& skill = *Ball().skillData;
    // This second call comes while the skill is already playing; the single charge sound counted
    // at the end shows that it starts nothing new.
    Left().skill->Play();
    RunFrames(1);
    const Vec2 struckAt = Ball().Owner().Position();

    RunSeconds(skill.BlockOutDuration + skill.ChargeDuration);
    ExpectDarkness(1);
    EXPECT_EQ(Ball().Owner().Position(), struckAt);
    EXPECT_NE(TextOf("CutIn/lblName"), "");

    // The return of normal speed marks the end of the emission, and the flash is at its brightest
    // then.
    ASSERT_TRUE(PlayUntil([] { return Time::timeScale() == 1; }, skill.EmissionDuration + 0.1f));
    EXPECT_GT(figure.Values().whiteFill, 0.8f);
    RunSeconds(skill.FlashDuration + 0.05f);
    EXPECT_EQ(figure.Values().whiteFill, 0);
    ExpectDarkness(1);

    ASSERT_TRUE(PlayUntil([] { return !Left().skill->isPlaying; }));
    RunFrames(2);
    ExpectDarkness(0);
    EXPECT_EQ(std::ranges::count_if(audio.played, [&](auto& clip) { return clip.ends_with(skill.ChargeSfxName); }), 1);
}

TEST_F(SkillTest, WithoutDurationsTheMatchIsReleasedAtOnce) {
    EditSkill([](SkillData& row) {
        row.BlockOutDuration = row.ChargeDuration = row.EmissionDuration = row.FlashDuration = 0;
    });
    StartMatch();
    Strike(Left(), 0);
    RunFrames(1);
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_TRUE(Ball().isSkillTrajectory);
    ASSERT_TRUE(PlayUntil([] { return !Left().skill->isPlaying; }, 1));
    RunFrames(2);
    ExpectDarkness(0);
}

TEST_F(SkillTest, ATouchEndsTheFlightWhereTheBallIs) {
    StartMatch();
    Strike(Left(), 18);
    ASSERT_TRUE(PlayUntil([] { return Ball().Owner().Position().x > 4; }));
    const Vec2 touchedAt = Ball().Owner().Position();
    Touch(Right(), eHumanAction::SLIDING);
    RunFrames(1);
    EXPECT_FALSE(Ball().rb->IsKinematic());
    // The ball has to go on from where it was touched and not jump ahead to the end of its path.
    EXPECT_LT(Distance(Ball().Owner().Position(), touchedAt), 0.6f);
}

TEST_F(SkillTest, AMenuOpenedDuringTheStagingHoldsTheMatchUntilItCloses) {
    StartMatch();
    Strike(Left(), 0);
    RunSeconds(0.3f);
    const Vec2 struckAt = Ball().Owner().Position();
    InGameMenuPopup::Toggle();
    RunSeconds(3);
    EXPECT_EQ(Time::timeScale(), 0);
    EXPECT_LT(Distance(Ball().Owner().Position(), struckAt), 0.001f);

    InGameMenuPopup::Toggle();
    RunFrames(1);
    // The menu must also give up its hold on the time scale, or the skill could not carry on to
    // its point.
    EXPECT_EQ(Time::ScaleType(), eTimeScaleType::Default);
    EXPECT_TRUE(PlayUntil([] { return Match().isScoreCheck(); }, 2));
}

TEST_F(SkillTest, ASkillWithoutAFlightIsAnOrdinarySpike) {
    // The first pair has an unknown path type, the second a known type with an index that has no
    // path.
    for (const auto& flight : {std::pair{"ZIGZAG", 0}, {"SPLINE", 99}}) {
        SCOPED_TRACE(flight.first);
        EditSkill([&](SkillData& row) { std::tie(row.TrajectoryType, row.TrajectoryIdx) = flight; });
        StartMatch();
        // Clearing after the start leaves only warnings that the strike itself causes.
        warnings.clear();
        Strike(Left(), 0);
        RunFrames(2);
        EXPECT_FALSE(warnings.empty());
        EXPECT_EQ(Time::timeScale(), 1);
        EXPECT_EQ(Ball().skillStep, eSkillStep::Max);
        EXPECT_FALSE(Ball().rb->IsKinematic());
        EXPECT_GT(Ball().rb->Velocity().x, 5);
    }
}

}  // namespace
