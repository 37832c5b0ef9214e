/*
 * Bakes recipes and scores to Ogg and listens to the result: length, loudness, silence and loop
 * ends are measured on the decoded sound. BakeFile writes one source, plans the folder and runs
 * the jobs directly, without the baker or its cache, so errors arrive as exceptions. Fails matches
 * those by pattern.
 */
#include <gmock/gmock.h>

#include "bake/sound/studio.h"
#include "bake/steps/sound_step.h"

namespace bake {
namespace {

class SoundBakeTest : public testing::Test {
protected:
    Outputs BakeFile(const std::string& name, const std::string& text) {
        WriteFile(folder / name, text);
        Plan plan(folder.Path());
        PlanSounds(plan);
        Outputs outputs;
        // Sources from earlier calls in the same test are still in the folder and run again,
        // unless the new one has the same name.
        for (const auto& job : plan.Jobs()) outputs.merge(job.task.run());
        return outputs;
    }

    static auto Fails(const std::string& pattern) {
        return testing::ThrowsMessage<ContentError>(testing::ContainsRegex(pattern));
    }

    TemporaryFolder folder;
};

TEST_F(SoundBakeTest, PartsArePlacedAndLevelledTheSameEveryTime) {
    const std::string recipe =
        "part hiss length=1\n  synth $length whitenoise | lowpass 2000\n"
        "sound a b level=-3\n  hiss length=0.2 at=0,0.5 gain=-30\n";
    const std::string ogg = BakeFile("sound/a.sox", recipe).at("Sound/SFX/a b.ogg");
    const Waveform heard = DecodeOgg(ogg, {});
    // The later copy starts at 0.5 and lasts 0.2, the length given here instead of the part's own
    // 1. The silence between 0.2 and 0.5 is what Quietest finds.
    EXPECT_NEAR(heard.Seconds(), 0.7, 0.01);
    EXPECT_NEAR(heard.Loudest(0.1), -22, 0.5);
    EXPECT_LT(heard.Quietest(0.1), -80);
    // The part is made of noise, so equal bytes show that the noise repeats exactly from one bake
    // to the next.
    EXPECT_TRUE(BakeFile("sound/a.sox", recipe).at("Sound/SFX/a b.ogg") == ogg);
}

TEST_F(SoundBakeTest, FaultyRecipesNameTheirLine) {
    // Faults found in the finished sound name the line of its heading, those of a single step the
    // line of that step. A misspelt parameter is reported where the part is used, not where it is
    // defined.
    const std::pair<const char*, const char*> cases[] = {
        {"sound a\n synth 0.2 sine 440 vol 0", "a.sox:1: .*silent"},
        {"sound a\n synth 0.2 sine 440 | gain 30", "a.sox:2: .*clipped"},
        {"sound a\n synth 0.002 sine 3000 pad 0 0.2 | fade t 0 0.2 0.1", "a.sox:1: .*off its level"},
        {"sound a loop=1\n synth 0.5 sine 440", "a.sox:1: .*gap"},
        {"sound a\n thumb", "a.sox:2: .*no part"},
        {"sound a\n synth $length sine 440", "a.sox:2: .*no value"},
        {"part p\n synth 1 sine 440\nsound a\n p lenght=2", "a.sox:4: .*lenght"},
        {"sound a\n a", "a.sox:1: .*itself"}};
    for (const auto& [recipe, message] : cases) {
        const std::string text = recipe;
        EXPECT_THAT([&] { BakeFile("sound/a.sox", text); }, Fails(message));
    }
}

TEST_F(SoundBakeTest, ALoopThatEndsInTheMiddleOfAWaveClicks) {
    // A wave at 200 Hz takes 5 ms. 0.1 s holds 20 whole waves and ends where it began, while
    // 0.10125 s holds 20.25 and stops at a crest, from where the loop would jump back to zero.
    EXPECT_FALSE(Synthesize({"synth", "0.1", "sine", "200", "vol", "0.5"}, {}).ClicksWhenLooped());
    EXPECT_TRUE(Synthesize({"synth", "0.10125", "sine", "200", "vol", "0.5"}, {}).ClicksWhenLooped());
}

TEST_F(SoundBakeTest, MusicIsExactlyAsLongAsItsBeats) {
    const auto score = [](int beats) {
        return fmt::format("X:1\nM:4/4\nL:1/4\nQ:1/4=240\n%%beats {}\nK:C\nCEGc|cGEC|\n", beats);
    };
    // At 240 beats a minute a beat takes 0.25 s, so 8 beats last 2 s. The tune has just 8 notes of
    // one beat, so a claim of 40 beats, or 10 s, is refused.
    EXPECT_EQ(DecodeOgg(BakeFile("music/m.abc", score(8)).at("Sound/BGM/m.ogg"), {}).Seconds(), 2);
    EXPECT_THAT([&] { BakeFile("music/m.abc", score(40)); }, Fails("its beats take 10.0 s"));
}

}  // namespace
}  // namespace bake
