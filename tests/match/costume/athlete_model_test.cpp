/*
 * Checks that the player model's animation clips put hands and ball where the rules of play expect
 * them, and keep the limbs above the floor. The fixture builds the match model, takes the skeleton
 * view from its first child and dresses it as unit 0. The tests then freeze a clip at a chosen
 * time with PoseAt and compare bone positions with fixed points.
 */
#include <gtest/gtest.h>

#include "engine/skeleton/skeleton_view.h"
#include "match/costume/costume.h"
#include "support/game_test.h"

namespace {

class AthleteModelTest : public GameTest {
protected:
    AthleteModelTest() { model->Get<Costume>()->SetCostume(0, std::nullopt); }

    void PoseAt(std::string_view clip, float time) {
        view->GetSkeleton().Stop();
        view->GetSkeleton().Play(clip, false);
        view->GetSkeleton().Advance(time);
    }

    // Must stay declared before view, whose initialiser reads it. The constructor body dresses the
    // model after both are set.
    Ref<Object> model = Build(R"(<include template="Athlete/MatchModel"/>)");
    Ref<SkeletonView> view = model->Child(0)->Get<SkeletonView>();
};

TEST_F(AthleteModelTest, HandsAreAtTheHitColliderAtTheMomentOfContact) {
    constexpr float kHitRadius = 0.444f;
    struct Case {
        const char* clip;
        float time;
        Vec2 collider;
    };
    const Case cases[] = {
        {"receive_ready", 0, {0.25f, 1}}, {"receive_1", 0, {0.25f, 1}},   {"toss_ready", 0, {0, 2.4f}},
        {"toss", 0.05f, {0, 2.4f}},       {"jump_toss", 0.1f, {0, 2.4f}}, {"spike", 0.05f, {0.7f, 2.4f}},
        {"spike", 0.1f, {0.7f, 2.4f}},    {"feint", 0.1f, {0.7f, 2.4f}},  {"feint", 0.3f, {0.7f, 2.4f}}};
    for (const Case& contact : cases) {
        PoseAt(contact.clip, contact.time);
        EXPECT_LT(Distance(*view->BonePosition("hand_r"), contact.collider), kHitRadius) << contact.clip;
    }

    // A block can meet the ball at any time in the air, and it does so with the hand nearer the net.
    constexpr Vec2 kBlockingHand = {0.45f, 2.45f};
    constexpr float kBlockingHandRadius = 0.22f;
    for (const float time : {0.2f, 0.4f, 0.6f}) {
        PoseAt("block", time);
        EXPECT_LT(Distance(*view->BonePosition("hand_l"), kBlockingHand), kBlockingHandRadius) << time;
    }

    PoseAt("serve_under", 0.5f);
    EXPECT_LT(Distance(*view->BonePosition("ball"), {0.84f, 1.24f}), 0.05f);
    PoseAt("serve", 0.5f);
    EXPECT_LT(Distance(*view->BonePosition("ball"), {1.09f, 1.83f}), 0.05f);
    // No new pose is set here: turning by 180 degrees must mirror the ball bone from x = 1.09 to
    // -1.09 at the same height.
    model->SetTurn({0, 180});
    EXPECT_LT(Distance(*view->BonePosition("ball"), {-1.09f, 1.83f}), 0.05f);
}

TEST_F(AthleteModelTest, NoClipPutsAJointThroughTheFloor) {
    for (const auto& [name, clip] : view->GetSkeleton().GetRig().clips) {
        // Samples start at 0 and go up by 0.02, so a clip of 0.05 s is checked at 0, 0.02 and
        // 0.04, and one of no length once.
        for (float time = 0; time <= clip.duration; time += 0.02f) {
            PoseAt(name, time);
            for (const char* joint : {"shin_l", "shin_r", "ankle_l", "ankle_r", "hand_l", "hand_r"}) {
                EXPECT_GT(view->BonePosition(joint)->y, 0) << name << " " << joint << " at " << time;
            }
        }
    }
}

}  // namespace
