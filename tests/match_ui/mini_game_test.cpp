/*
 * Plays the mini game, in which balls are spiked at monsters, both as whole rounds with a
 * simulated player and by calling single steps of the mode. The round player predicts where a lob
 * will come down, walks there, jumps and swings. The other tests set the mode's timers, shots and
 * damage directly, so most of them need Begin to have brought the mode into play first.
 */
#include "ai/ai_context.h"
#include "backend/game_server.h"
#include "engine/io/preferences.h"
#include "match_ui/mini_game/bullet.h"
#include "match_ui/mini_game/game_mini_game.h"
#include "match_ui/mini_game/monster.h"
#include "match_ui/practice_test.h"
#include "online/in_process_server.h"
#include "online/network_manager.h"

using namespace InGame;

namespace {

class MiniGameTest : public PracticeTest {
protected:
    static Game_MiniGame& Mode() { return *Game().game_miniGame(); }

    void Begin() {
        Enter({.gameType = eInGameType::MINIGAME});
        ASSERT_TRUE(RunUntil([] { return Mode().IsPlaying(); }));
    }

    static int BallsInFlight() {
        return static_cast<int>(
            std::ranges::count_if(Mode().ballList, [](const InGame::Ball* ball) { return ball->Running(); }));
    }

    // Where and when the next lob that can still be met comes down to `height`.
    static std::optional<BallDrop> NextLob(float height, float leadSeconds) {
        std::optional<BallDrop> next;
        for (const InGame::Ball* ball : Mode().ballList) {
            if (!ball->Running() || ball->Get<Bullet>()->isOnDamage) continue;
            const Vec2 at = ball->Owner().Position(), velocity = ball->rb->Velocity();
            const float gravity = -ball->rb->Gravity().y;
            // The later solution of the fall equation, the one on the way down. At rest, 5 above
            // the height and with a gravity of 10, it gives 1 s. For a ball that cannot reach the
            // height the root is not a number, and the comparison below drops it.
            const float seconds =
                (velocity.y + std::sqrt(velocity.y * velocity.y + 2 * gravity * (at.y - height))) / gravity;
            const BallDrop drop{at.x + velocity.x * seconds, Time::time() + seconds};
            if (seconds > leadSeconds && (!next || drop.time < next->time)) next = drop;
        }
        return next;
    }

    // A whole round, swinging so many seconds before the ball is in the middle of the hand.
    int PlayRound(float earliness) {
        Begin();
        const JumpPoint peak = AI_Context::CalcJumpMaxProperties(User());
        while (Mode().IsPlaying()) {
            RunFrames(1);
            // The height is that of the hand at the top of the jump, and a lob that arrives sooner
            // than the jump takes to get there is passed over.
            const std::optional<BallDrop> lob = NextLob(peak.height + User().spikeOffset.y, peak.time);
            if (!lob || User().isJumping()) continue;
            WalkTo(lob->x - User().spikeOffset.x);
            RunUntil([&] { return SecondsUntil(*lob) <= peak.time; });
            // The same button is pressed twice: on the floor it jumps, in the air it spikes.
            Press(3);
            RunUntil([&] { return SecondsUntil(*lob) <= 0.05f + earliness; });
            Press(3);
        }
        return Mode().Score();
    }

    void EndWith(int damage) {
        Mode().monsters.front()->OnDamage(damage);
        Mode().gameTimer = 0;
        RunFrames(1, 0.1f);  // Several steps in one frame.
    }

    void RunUntilButtons() { RunSeconds(6.2f); }
};

TEST_F(MiniGameTest, GoodTimingScoresClearlyMoreThanBad) {
    const int early = PlayRound(0.15f);
    const int exact = PlayRound(0);
    EXPECT_GT(early, 0);
    EXPECT_GT(exact, 2 * early);
}

TEST_F(MiniGameTest, DamageFollowsAccuracyKindAndTheFirstBounce) {
    Begin();
    Mode().Shot();
    InGame::Ball& ball = Mode().ball();
    Bullet& bullet = *ball.Get<Bullet>();
    ball.rb->SetVelocity({12.7f, 0});
    Mode().specialDamageScala = 1.5f;

    // For a base of 30 the accuracy gives 21, 42 or 84, and a step begins exactly at 0.3. The
    // special shot multiplies by 1.5 before the fraction is cut: 21 becomes 31.5 and then 31.
    const std::tuple<float, bool, int> cases[] = {
        {0.29f, false, 21}, {0.3f, false, 42}, {0, true, 31}, {0.9f, false, 84}};
    for (const auto& [accuracy, isSpecial, damage] : cases) {
        bullet.accuracy = accuracy;
        bullet.isSpecial = isSpecial;
        Mode().Setup_Bullet_Damage(ball, 30);
        EXPECT_EQ(bullet.damage, damage) << accuracy;
    }
    // The first bounce takes the last case's 84 down to 25, about three tenths. A second cut would
    // leave 7.
    for (int bounce = 0; bounce < 2; ++bounce) Mode().OnCollisionBall_Court({.ballIdx = 0});
    EXPECT_EQ(bullet.damage, 25);
}

TEST_F(MiniGameTest, ABallThatWasTakenBackEarlyLivesItsWholeNextLife) {
    Begin();
    // A long cycle keeps the mode from firing shots of its own that would spoil the counts.
    Mode().shotCycle = 100;
    Mode().ballLifeTime = 1;
    Mode().Shot();
    RunSeconds(0.6f);
    // Far outside the court the ball is taken back, 0.4 s before its life would have ended.
    Mode().ball().Owner().SetPosition({-100, 5});
    RunFrames(3);
    ASSERT_EQ(BallsInFlight(), 0);

    Mode().shotCount = 2.5f;
    Mode().Spread();
    // The first life's end falls within this wait; if it still counted, one of the three balls
    // would be missing. A count of 2.5 gives three balls.
    RunSeconds(0.9f);
    EXPECT_EQ(BallsInFlight(), 3);
    RunSeconds(0.2f);
    EXPECT_EQ(BallsInFlight(), 0);
}

TEST_F(MiniGameTest, ANewBestIsSavedAndPostedOnceAndTheAdvertDoublesTheNextRound) {
    // The login has to be finished before the round whose score is to be posted.
    ASSERT_TRUE(RunUntil([] { return NetworkManager::Instance().isLogin; }));
    Begin();
    int posts = 0;
    Service<InProcessServer>().Server().Intercept([&](const backend::Request& request) {
        posts += request.Has("score");
        // An empty answer means that the interceptor only counts and supplies no response.
        return std::optional<backend::Response>();
    });

    EndWith(1200);
    RunUntilButtons();
    EXPECT_EQ(TakeEvents("playend", "play_result"), std::vector<std::string>{"Win"});
    EXPECT_EQ(posts, 1);
    EXPECT_EQ(TextOf("lblScoreEndBest_Value"), "1,200");
    EXPECT_TRUE(Shows("conffeti"));
    // Reads the profile back from storage, so the best score is known to be saved.
    Game().Load();
    EXPECT_EQ(Profile().GetMiniGameScore(), 1200);

    Tap("btnRetry_AD");
    ASSERT_TRUE(RunUntil([] { return Game().IsLoading(); }));
    FinishSceneChange();
    ASSERT_TRUE(RunUntil([] { return Mode().IsPlaying(); }));
    EndWith(600);
    // The doubling shows only in the result: 600 in play becomes 1,200, which equals the best but
    // does not beat it, so there is neither confetti nor a second post.
    EXPECT_EQ(TextOf("lblScore"), "Score : 600");
    RunUntilButtons();
    EXPECT_EQ(TextOf("lblScoreEnd_Value"), "1,200");
    EXPECT_FALSE(Shows("conffeti"));
    EXPECT_EQ(posts, 1);
    // The interceptor refers to the local counter and must be removed before the test returns.
    Service<InProcessServer>().Server().Intercept({});
}

}  // namespace
