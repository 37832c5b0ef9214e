/*
 * Checks when music starts, stops and resumes, and which sound effects are really heard. A
 * recording backend notes each sound that is started and its last level, while the music source is
 * inspected directly. What the manager remembers about a track can differ from what the source is
 * doing, and several tests turn on that difference.
 */
#include "app/sound_manager.h"

#include <gmock/gmock.h>

#include "support/engine_test.h"
#include "support/recorded_audio.h"

using testing::ElementsAre;

namespace {

class SoundManagerTest : public EngineTest {
protected:
    // The members are set up in this order, so the recorder is in place before the manager is
    // first asked for here, and the music source comes last.
    RecordedAudio& audio = RecordedAudio::Install();
    SoundManager& sounds = SoundManager::Instance();
    AudioSource& music = *sounds.BGMAudioSource();
};

}  // namespace

TEST_F(SoundManagerTest, MusicRestartsOnlyAfterItWasStoppedOrReplaced) {
    sounds.PlayBGM("bgm_lobby");
    // Asking for the track that is already playing doesn't start it over, so four requests give
    // three starts.
    sounds.PlayBGM("bgm_lobby");
    sounds.StopBGM();
    sounds.PlayBGM("bgm_lobby");
    sounds.PlayBGM("bgm_stage_0");
    EXPECT_THAT(audio.played, ElementsAre("bgm_lobby", "bgm_lobby", "bgm_stage_0"));

    sounds.PlayBGM("missing");
    EXPECT_FALSE(music.IsPlaying());
    // A missing track silences the source, yet the manager still counts music as playing.
    EXPECT_TRUE(sounds.IsPlayingBGM());
}

TEST_F(SoundManagerTest, APausedTrackSurvivesStopButNotAChangeOfScene) {
    sounds.PlayBGM("bgm_training");
    sounds.PauseBGM();
    // Stopping does not drop a paused track: asking for it again starts nothing. ClearBGM does
    // drop it, so unpausing then has nothing to resume and the next request starts afresh.
    sounds.StopBGM();
    sounds.PlayBGM("bgm_training");
    EXPECT_FALSE(music.IsPlaying());

    sounds.ClearBGM();
    sounds.UnPauseBGM();
    EXPECT_FALSE(music.IsPlaying());
    sounds.PlayBGM("bgm_training");
    EXPECT_TRUE(music.IsPlaying());
}

TEST_F(SoundManagerTest, AnUnchangedMusicVolumeIsSkippedUnlessItIsZero) {
    sounds.SetVolumeBGM(0.6f);
    // The manager takes 0.6 for the volume it already has and leaves the source at 1. Zero is
    // applied even when repeated, which the source set back to 1 in between shows.
    EXPECT_EQ(music.Volume(), 1);
    sounds.SetVolumeBGM(0);
    music.SetVolume(1);
    sounds.SetVolumeBGM(0);
    EXPECT_EQ(music.Volume(), 0);
}

TEST_F(SoundManagerTest, DistancePansAndSoftensAnEffect) {
    // Volume falls with the size of the distance, while its sign picks the side: -8 gives a pan of
    // -8/12.
    for (const auto& [distance, volume] : {std::pair{3.99f, 1.0f}, {-8.0f, 0.74f}, {10.0f, 0.44f}, {11.9f, 0.1f}}) {
        sounds.PlaySFX("tap", 0, distance);
        EXPECT_NEAR(audio.lastLevel.volume, volume, 0.005f);
        EXPECT_FLOAT_EQ(audio.lastLevel.pan, distance / 12);
    }
}

TEST_F(SoundManagerTest, FarDelayedMissingAndMutedEffectsStaySilent) {
    sounds.PlaySFX("tap", 0, -12);
    // Falls due only once time runs, and by then the volume has been turned down.
    sounds.PlaySFX("tap", 0.1f);
    sounds.PlaySFX("missing");
    sounds.PlayVOC("tap");
    sounds.SetVolumeSFX(0.01f);
    sounds.PlaySFX("tap");
    RunSeconds(1);
    EXPECT_THAT(audio.played, ElementsAre());
}

TEST_F(SoundManagerTest, AFullPoolDropsEffectsAndALoopKeepsItsSource) {
    sounds.PlaySFX("sound_clear_score", 0, 0, true);
    // The loop holds one source and these twelve ask for more than is left, so twelve sounds start
    // in all and the last tap is dropped. The trailing space in the name is ignored.
    for (int i = 0; i < 12; ++i) sounds.PlaySFX("tap ");
    EXPECT_EQ(audio.played.size(), 12u);
    sounds.StopSFX("missing");
    EXPECT_TRUE(sounds.IsPlayingSFX("tap"));

    RunSeconds(2);
    EXPECT_FALSE(sounds.IsPlayingSFX("tap"));
    EXPECT_TRUE(sounds.IsPlayingSFX("sound_clear_score"));
    sounds.StopSFX("sound_clear_score");
    EXPECT_FALSE(sounds.IsPlayingSFX("sound_clear_score"));

    // Played without the loop flag, the same sound must end by itself, so looping must not stick
    // to a source.
    sounds.PlaySFX("sound_clear_score");
    RunSeconds(1);
    EXPECT_FALSE(sounds.IsPlayingSFX("sound_clear_score"));
}
