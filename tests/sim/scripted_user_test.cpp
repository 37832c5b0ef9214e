/*
 * Lets a scripted user play whole stretches of a stage and checks when the user's player serves,
 * jumps and swings. The condition given to RunUntil does the work: it lets the user act, then
 * compares the player's actions with those seen at the call before. One test runs for each style
 * of user, the other compares two reaction times of the late style.
 */
#include "sim/scripted_user.h"

#include <numeric>

#include "app/time.h"
#include "match_ui/match_ui_test.h"

using namespace InGame;

namespace {

class ScriptedUserTest : public MatchUiTest, public testing::WithParamInterface<sim::eUserStyle> {};

// The user's player waits for the button to swing in an attack, and to serve.
TEST_P(ScriptedUserTest, SwingsOnlyByPressingAndServesThroughTheButtons) {
    Start({eInGameType::STAGE, kStage});
    std::map<eTouchKind, int> made;
    // Only touches by the user's own player are counted, by kind.
    Match().onTouch.Add(&Match(), [&](Human& toucher, eTouchKind kind) {
        if (&toucher == &Own()) ++made[kind];
    });
    int attackJumps = 0;
    int swings = 0;
    bool wasInAttackJump = false;
    bool wasSwinging = false;
    sim::ScriptedUser user(GetParam());
    // A high end score keeps the match from being over before enough jumps are seen.
    Match().endScore = 99;
    RunUntil(
        [&] {
            user.Play();
            // A jump while serving is no attack jump, so the server is left out.
            const bool isInAttackJump = !Own().isServeHuman() && Own().IsPlaying(eHumanAction::JUMP);
            const bool isSwinging = isInAttackJump && Own().IsPlaying(eHumanAction::JUMP_SPIKE_ATK);
            // Adds 1 only at the call where the state turns on, so a jump lasting many frames
            // counts once. The two flags must therefore be updated after the counting.
            attackJumps += isInAttackJump && !wasInAttackJump;
            swings += isSwinging && !wasSwinging;
            wasInAttackJump = isInAttackJump;
            wasSwinging = isSwinging;
            return attackJumps >= 6 && made[eTouchKind::serve_under] > 0;
        },
        900);

    ASSERT_GE(attackJumps, 6);
    EXPECT_GT(made[eTouchKind::serve_under], 0);
    if (GetParam() == sim::eUserStyle::idle) {
        EXPECT_EQ(swings, 0);
        EXPECT_EQ(made[eTouchKind::spike], 0);
    } else {
        // The division is whole: of 6 jumps, at least 4 must have a swing.
        EXPECT_GT(swings, attackJumps / 2);
    }
    // Late is the timing that the game is tuned for.
    if (GetParam() == sim::eUserStyle::late) {
        EXPECT_GT(made[eTouchKind::spike], 0);
    }
}

// A player who waits for the ball in the slow motion swings that much later after taking off.
TEST_F(MatchUiTest, AScriptedUserThatTakesLongerSwingsLater) {
    const auto meanSwingAfterTakeOff = [this](float lateSeconds) {
        Start({eInGameType::STAGE, kStage});
        Match().endScore = 99;
        sim::ScriptedUser user(sim::eUserStyle::late, lateSeconds);
        std::vector<float> waits;
        std::optional<float> tookOff;
        bool hasSwung = false;
        RunUntil(
            [&] {
                user.Play();
                // Unscaled time, because the slow motion would shrink the wait that is measured
                // here.
                const float now = Time::unscaledTime();
                // On the floor or at the serve, both marks are cleared, so that each attack jump
                // is timed from its own take-off and gives one wait at most.
                if (Own().isServeHuman() || !Own().IsPlaying(eHumanAction::JUMP)) {
                    tookOff.reset();
                    hasSwung = false;
                } else if (!tookOff) {
                    tookOff = now;
                }
                if (tookOff && !hasSwung && Own().IsPlaying(eHumanAction::JUMP_SPIKE_ATK)) {
                    waits.push_back(now - *tookOff);
                    hasSwung = true;
                }
                return waits.size() >= 4;
            },
            900);
        EXPECT_GE(waits.size(), 4U);
        // A failed EXPECT does not end the lambda, so the divisor is held at 1 or more in case no
        // swing was seen.
        return std::accumulate(waits.begin(), waits.end(), 0.0f) /
               static_cast<float>(std::max<size_t>(waits.size(), 1));
    };
    const float onTime = meanSwingAfterTakeOff(sim::ScriptedUser::kLateSeconds);
    const float slow = meanSwingAfterTakeOff(1);
    EXPECT_GT(slow, onTime + 0.5f);
}

// The styles come from the enum, so a new one is tested without a change here. GoogleTest needs
// each name to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Styles, ScriptedUserTest, testing::ValuesIn(MembersOf<sim::eUserStyle>()),
                         [](const auto& info) { return std::string(NameOf(info.param)); });

}  // namespace
