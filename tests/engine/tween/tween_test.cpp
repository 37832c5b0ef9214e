/*
 * Runs tweens on one target object and checks where it stands and which callbacks have fired.
 * Callbacks append letters to a shared string, so a single comparison shows both their order and
 * their number. Time moves only when a test runs frames, mostly in ticks of an eighth of a second
 * that keep linear slides exact. The cases cover sequences, loops, time scale, killing, ownership,
 * errors and end values.
 */
#include "engine/tween/tween.h"

#include "engine/scene/frame_clock.h"
#include "support/engine_test.h"

namespace {

class TweenTest : public EngineTest {
protected:
    static constexpr float kTick = 0.125f;

    void Run(float seconds) { RunSeconds(seconds, kTick); }
    // The callback holds a pointer to the fixture, so it may only run while the fixture lives.
    Callback Note(char mark) {
        return [this, mark] { notes += mark; };
    }
    // Linear, so that the position at a tick can be worked out by hand: halfway from 0 to 8 is 4.
    Tween Slide(float to, float seconds) { return Tween::MoveX(*object, to, seconds).Ease(Curve::Linear()); }
    float X() const { return object->AnchoredPosition().x; }

    Ref<Object> object = Object::Create("Target");
    std::string notes;
};

TEST_F(TweenTest, SequenceAppendsJoinsWaitsAndCallsInOrder) {
    // The joined slides start together and the longer one ends at 2 s. The wait lasts until 2.5 s,
    // the delay until 3 s, and the last slide runs from 8 to 0 until 4 s, passing 4 at 3.5 s.
    const Tween sequence = Tween::Sequence(object)
                               .Call(Note('a'))
                               .Append(Slide(8, 1))
                               .Join(Tween::MoveY(*object, 4, 2))
                               .JoinCall(Note('b'))
                               .Wait(0.5f)
                               .Append(Slide(0, 1).Delay(0.5f))
                               .Call(Note('c'))
                               .OnComplete(Note('d'));
    // Building a sequence fires nothing, not even a call at its very start; that takes a frame.
    EXPECT_EQ(notes, "");
    Run(1);
    EXPECT_EQ(notes, "ab");
    EXPECT_EQ(object->AnchoredPosition(), Vec2(8, 3)) << "the default is an ease-out";
    Run(2.5f);
    EXPECT_EQ(X(), 4) << "a step starts from the value at its turn";
    Run(0.5f);
    EXPECT_EQ(notes, "abcd");
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(TweenTest, OneLongFrameSkipsNothing) {
    Tween::Sequence(object)
        .Append(Slide(7, 0.01f))
        .Call([&] { notes += std::to_string(int(X())); })
        .Wait(0.02f)
        .Loop(3);
    // Three rounds of 0.03 s fit into one tick of 0.125 s. Each call must still see the slide
    // before it finished, at 7.
    RunFrames(1, kTick);
    EXPECT_EQ(notes, "777");
}

TEST_F(TweenTest, LoopsRestartOrGoBack) {
    const Tween patrol = Tween::Sequence(object).Append(Slide(8, 1)).Call(Note('a')).Append(Slide(4, 1)).Yoyo();
    // Forwards it goes 0 to 8 to 4 in 2 s, then back the same way to 0 at 4 s, and sets out again.
    // The call at 8 fires on the way out but not on the way back, hence a single mark.
    for (const float x : {4, 8, 6, 4, 6, 8, 4, 0, 4}) {
        Run(0.5f);
        EXPECT_EQ(X(), x);
    }
    EXPECT_EQ(notes, "a");

    patrol.Pause();
    Run(1);
    EXPECT_EQ(X(), 4);
    // Restart resets the position at once, without a frame, and also ends the pause.
    patrol.Restart();
    EXPECT_EQ(X(), 0);
    Run(1);
    EXPECT_EQ(notes, "aa");
}

TEST_F(TweenTest, OnlyUnscaledTweensRunAtTimeScaleZero) {
    Service<FrameClock>().SetTimeScale(0);
    Tween::After(object, 0.0001f, Note('s'));
    Tween::Sequence(object).Append(Slide(8, 1)).Call(Note('u')).Unscaled();
    Run(1);
    EXPECT_EQ(notes, "u");
}

TEST_F(TweenTest, KillingInsideACallbackStopsEverythingWithoutCompleting) {
    Tween::Sequence(object)
        .Call([&] {
            // KillAll takes the running sequence and the slide with it, but not the tween made
            // after it. That one has no delay and still waits for a later frame.
            Tween::KillAll();
            Tween::After(object, 0, Note('n'));
        })
        .Call(Note('x'))
        .OnComplete(Note('x'));
    Slide(8, 1).OnComplete(Note('x'));
    RunFrames(1);
    EXPECT_EQ(notes, "");
    Run(2);
    EXPECT_EQ(notes, "n");
    EXPECT_EQ(X(), 0);
}

TEST_F(TweenTest, DiesWithItsOwnerAndOutlivesItsSteps) {
    const Ref<Object> other = Object::Create("Other");
    Tween::After(object, 1, Note('x'));
    // The owner decides: this dies with object although the thing it moves lives on.
    Tween::Sequence(object).Append(Tween::MoveX(*other, 8, 1).Delay(0.5f));
    // Owned by other, this sequence outlives its step. The step on the destroyed object ends
    // without its OnComplete, and the sequence goes on to its call.
    Tween::Sequence(other).Append(Slide(8, 1).OnComplete(Note('x'))).Call(Note('a'));
    object->Destroy();
    Run(2);
    EXPECT_EQ(notes, "a");
    EXPECT_EQ(other->AnchoredPosition().x, 0);
}

TEST_F(TweenTest, AFailingCallbackEndsOnlyItself) {
    // The exception is caught and recorded as an error, and the sequence carries on with its next
    // call.
    Tween::Sequence(object).Call([] { throw Error("broken"); }).Call(Note('a'));
    RunFrames(2);
    EXPECT_EQ(TakeErrors().size(), 1U);
    EXPECT_EQ(notes, "a");
}

TEST_F(TweenTest, PunchAndShakeSwingBothWaysAndComeBack) {
    object->SetAnchoredPosition({5, 0});
    for (const bool punch : {true, false}) {
        punch ? Tween::PunchPosition(*object, {2, 0}, 0.5f) : Tween::ShakePosition(*object, 2, 0.5f, {.vibrato = 100});
        float least = 5;
        float most = 5;
        while (Tween::IsRunningOn(object)) {
            RunFrames(1);
            least = std::min(least, X());
            most = std::max(most, X());
        }
        // A strength of 2 around 5 bounds the swing to 3 and 7, and it must pass half a unit on
        // both sides.
        EXPECT_TRUE(least >= 3 && least < 4.5f && most > 5.5f && most <= 7) << least << " " << most;
        EXPECT_EQ(object->AnchoredPosition(), Vec2(5, 0));
    }
}

TEST_F(TweenTest, CounterEndsOnItsExactNumber) {
    int shown = 0;
    // A float cannot hold 123456789, its nearest value being 123456792, so the end number must not
    // pass through one.
    Tween::Count(object, 3, 123456789, 1, [&](int value) { shown = value; });
    Run(1);
    EXPECT_EQ(shown, 123456789);
}

}  // namespace
