/*
 * Checks playback timing, loading of sounds and the choice of output device. Timing is tested
 * without a sound card, by advancing the engine's clock.
 */
#include "engine/audio/audio.h"

#include <gmock/gmock.h>

#include "engine/audio/audio_source.h"
#include "engine/audio/sound_name.h"
#include "engine/io/resources.h"
#include "engine/scene/frame_clock.h"
#include "support/engine_test.h"

namespace {

class AudioTest : public EngineTest {
protected:
    static Ref<AudioSource> SourceOf(std::string_view path) {
        const Ref<AudioSource> source = Object::Create("Speaker")->Add<AudioSource>();
        source->SetClip(Service<Audio>().LoadClip(path));
        return source;
    }
};

// Holds nothing but a sound name, so building one from a template tests the check of that name.
struct Bell final : Component {
    void Fields(FieldVisitor& field) override { field("sfx", sfx); }
    SoundName sfx;
};
REGISTER_COMPONENT(Bell);

}  // namespace

TEST_F(AudioTest, ASourcePlaysForItsClipsLengthInUnscaledTimeWithoutADevice) {
    const Ref<AudioSource> source = SourceOf("Sound/SFX/sound_clear_score");
    ASSERT_NEAR(source->Clip()->seconds, 0.56, 1e-4);
    // With game time stopped, only real time can move playback. The clip plays 0.3 seconds, pauses
    // for one that does not count, and reaches 0.5 of its 0.56 after 0.2 more; the last 0.1 ends
    // it.
    Service<FrameClock>().SetTimeScale(0);
    source->Play();
    RunSeconds(0.3f);
    source->Pause();
    RunSeconds(1);
    EXPECT_FALSE(source->IsPlaying());
    source->UnPause();
    RunSeconds(0.2f);
    EXPECT_TRUE(source->IsPlaying());
    RunSeconds(0.1f);
    EXPECT_FALSE(source->IsPlaying());

    source->loop = true;
    source->Play();
    RunSeconds(2);
    EXPECT_TRUE(source->IsPlaying());
    source->Owner().SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, ACutFileAndAnUnknownNameAreErrors) {
    const std::string whole = Service<Resources>().Read("Sound/SFX/tap.ogg");
    Service<Resources>().Override("Sound/SFX/cut.ogg", whole.substr(0, whole.size() - 1));
    EXPECT_THROW(Service<Audio>().LoadClip("Sound/SFX/cut"), Error);

    EXPECT_EQ(Build(R"(<object><Bell sfx="tap"/></object>)")->Get<Bell>()->sfx.name, "tap");
    EXPECT_THAT([&] { Build(R"(<object><Bell sfx="tpa"/></object>)"); },
                testing::ThrowsMessage<Error>(testing::ContainsRegex("xml:1: .*no sound \"tpa\"")));
}

TEST_F(AudioTest, TheMixerTakesEffectsAndMusicAndNoSoundCardIsNoError) {
    for (const char* driver : {"dummy", "missing"}) {
        // SDL reads this variable when audio is opened, so it is set first.
        setenv("SDL_AUDIODRIVER", driver, 1);
        std::unique_ptr<AudioDevice> device = OpenSoundCard();
        const AudioDevice& opened = *device;
        // A driver that does not exist yields the plain base device, while "dummy" yields a
        // derived one. The comparison works through a reference because typeid then gives the
        // object's actual type.
        EXPECT_EQ(typeid(opened) == typeid(AudioDevice), driver == std::string("missing"));
        Service<Audio>().SetDevice(std::move(device));
        for (const char* path : {"Sound/BGM/bgm_lobby", "Sound/SFX/tap"}) SourceOf(path)->Play();
        RunFrames(2);
        EXPECT_THAT(warnings, testing::IsEmpty());
        RestartEngine();
    }
}
