/*
 * Runs particle emitters and trails for a set time and checks what is left of them, by particle
 * count, by triangles drawn or by pixels. Emitters are built from markup attributes, and time
 * passes only through RunFrames and RunSeconds, so each expected number follows from rates,
 * lifetimes and speeds. Many of the times fall between two emissions, where a small rounding error
 * in the clock cannot change a count.
 */
#include "engine/render/drawing_test.h"
#include "engine/render/effects/particle_emitter.h"
#include "engine/render/effects/trail.h"
#include "engine/scene/frame_clock.h"

namespace {

class EffectsTest : public DrawingTest {
protected:
    Ref<ParticleEmitter> Emitter(std::string_view fields) {
        return Build(fmt::format("<object><ParticleEmitter {}/></object>", fields))->Get<ParticleEmitter>();
    }
};

// In the looping case the first run gives 5 + 2 and the second has given its 5 but not yet its 2,
// which makes 12. A rate of 10 gives 5 in 0.55 s, and 7 in the 0.75 s left after a delay of 0.5.
// Prewarming starts with a full lifetime's worth, 10 * 3 = 30, and from then on births balance
// deaths.
TEST_F(EffectsTest, EmitsOnScheduleAtAnyFrameRate) {
    // Alive after 1.25 s.
    const std::pair<const char*, int> cases[] = {
        {R"(bursts="5" lifetime="9")", 5},
        {R"(bursts="5" lifetime="1")", 0},
        {R"(bursts="5" lifetime="9" duration="0")", 5},
        {R"(bursts="0 5, 0.4 2" lifetime="9" loop="true")", 12},
        {R"(bursts="5" lifetime="9" delay="2")", 0},
        {R"(rate="10" lifetime="9" duration="0.55")", 5},
        {R"(rate="10" lifetime="9" loop="true" delay="0.5")", 7},
        {R"(rate="10" lifetime="3" loop="true" prewarm="true")", 30},
        {R"(rate="1000" lifetime="9" maxParticles="40")", 40},
        {R"(bursts="5" rate="10" lifetime="9" emitting="false")", 0},
        {R"(bursts="5" lifetime="9" playOnEnable="false")", 0},
    };
    for (const int frames : {5, 100}) {
        for (const auto& [fields, alive] : cases) {
            const Ref<ParticleEmitter> emitter = Emitter(fields);
            // The same 1.25 s pass in steps of 0.25 s or of 0.0125 s, so a long frame must make up
            // for all the emissions that fell within it.
            RunFrames(frames, 1.25f / static_cast<float>(frames));
            EXPECT_EQ(emitter->ParticleCount(), alive) << fields << " in " << frames << " frames";
        }
    }
}

TEST_F(EffectsTest, StopsSoftlyAndRestartsWhenSwitchedOffAndOn) {
    const Ref<ParticleEmitter> emitter = Emitter(R"(bursts="5" lifetime="0.5" duration="0.3" loop="true")");
    RunSeconds(0.4f);
    emitter->Stop();
    // Bursts came at 0 and 0.3 s, and both still live at 0.4 s.
    EXPECT_EQ(emitter->ParticleCount(), 10);
    RunSeconds(0.3f);
    // At 0.7 s the first burst has died, at 0.5 s, and the second lives until 0.8 s. Had Stop not
    // held, the loop would have added another burst at 0.6 s.
    EXPECT_EQ(emitter->ParticleCount(), 5);

    emitter->Owner().SetActive(false);
    emitter->Owner().SetActive(true);
    // Switching off drops the old particles at once, and the new burst comes only with the next
    // frame.
    EXPECT_EQ(emitter->ParticleCount(), 0);
    RunFrames(1);
    EXPECT_EQ(emitter->ParticleCount(), 5);
}

TEST_F(EffectsTest, OnlyUnscaledParticlesRunWhileTimeStands) {
    Service<FrameClock>().SetTimeScale(0);
    const Ref<ParticleEmitter> scaled = Emitter(R"(rate="10")");
    const Ref<ParticleEmitter> unscaled = Emitter(R"(rate="10" unscaled="true")");
    RunSeconds(0.55f);
    EXPECT_EQ(scaled->ParticleCount(), 0);
    EXPECT_EQ(unscaled->ParticleCount(), 5);
}

TEST_F(EffectsTest, ParticlesFlyInTheirSpaceWithoutTheGamesRandomNumbers) {
    // This is a copy, so at the end its next value equals the shared one's only if no emitter drew
    // from the shared numbers.
    Random untouched = SharedRandom();
    // The trailing space lets each emitter append attributes of its own.
    const std::string shot = R"(bursts="1" lifetime="2" width="6" direction="0" spread="0" speed="40" gravity="40" )";
    const Ref<ParticleEmitter> local = Emitter(shot + R"(colorOverLife="#FF0000, #0000FF")");
    const Ref<ParticleEmitter> world = Emitter(shot + R"(colors="#00FF00" worldSpace="true")");
    Emitter(R"(bursts="1" lifetime="2" width="6" direction="180" spread="0" speed="400" drag="10")");
    // The particles must be born before their owners move; otherwise the world-space one would
    // start at the new place too.
    RunFrames(1);
    local->Owner().SetPosition({0, 50});
    world->Owner().SetPosition({0, 50});
    RunFrames(59);

    const Bitmap picture = Screenshot();
    // After 60 frames, one second, a particle is 40 across and 40 / 2 = 20 down. The local one
    // moved up 50 with its owner, to 30, and halfway through its life it is halfway from red to
    // blue. The world-space one stays at -20. With drag the third comes to rest after 400 / 10 =
    // 40 to the left.
    EXPECT_TRUE(Shows(picture, {40, 30}, {0.5f, 0, 0.5f}));
    EXPECT_TRUE(Shows(picture, {40, -20}, kGreen));
    EXPECT_TRUE(Shows(picture, {-40, 0}, kWhite));
    EXPECT_EQ(SharedRandom().Value(), untouched.Value());
}

TEST_F(EffectsTest, ATrailFollowsTapersAndEnds) {
    const Ref<Object> ball = Build(R"(<object><Trail width="20" lifetime="0.5" color="#FF0000"/></object>)");
    const auto fly = [&] {
        for (int x = -60; x <= 60; x += 2) {
            ball->SetPosition({x, 0});
            RunFrames(1);
        }
    };
    fly();
    const Bitmap shot = Screenshot();
    // The ball covers 120 units a second, so half a second of trail reaches from x = 60 back to 0.
    // The half width of 10 shrinks along it to about 9 at x = 55, which covers y = 8, and to 2.5
    // at x = 15, which does not.
    EXPECT_TRUE(Shows(shot, {55, 8}, kRed));
    EXPECT_TRUE(Shows(shot, {15, 0}, kRed));
    EXPECT_TRUE(Shows(shot, {15, 8}, kBlack));
    EXPECT_TRUE(Shows(shot, {-5, 0}, kBlack));

    RunSeconds(0.6f);
    EXPECT_EQ(DrawFrame().triangles, 0);
    fly();
    ball->SetPosition({0, 40});
    // Clearing after the jump keeps the trail from stretching from the end of the flight to the
    // new place.
    ball->Get<Trail>()->Clear();
    RunFrames(1);
    EXPECT_EQ(DrawFrame().triangles, 0);
}

}  // namespace
