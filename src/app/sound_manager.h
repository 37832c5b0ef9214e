// Plays all sound by name: one looping piece of music, and effects and voices on a pool of twelve sources each.
// A name without a clip is silently ignored, and a full pool drops the new sound.
#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "app/manager.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sound_name.h"

class SoundManager final : public Manager<SoundManager> {
public:
    void Init();

    // The current track is not restarted, even when it is paused.
    void PlayBGM(std::string_view name);
    // Leaves a paused track as it is.
    void StopBGM();
    // Stops and forgets the track whether it is playing or paused: for a change of scene.
    void ClearBGM();
    void PauseBGM() { _bgmAudioSource->Pause(); }
    void UnPauseBGM() { _bgmAudioSource->UnPause(); }
    // Whether there is a current track, audible or not.
    bool IsPlayingBGM() const { return !_currentBGM.empty(); }
    Ref<AudioSource> BGMAudioSource() const { return _bgmAudioSource; }

    // `pan` is a distance to the side, in world units. A delay of 0.1 s or more only records the request.
    void PlaySFX(std::string_view name, float delay = 0, float pan = 0, bool loop = false) {
        Play(sfx, name, delay, pan, loop);
    }
    // An empty name stops all.
    void StopSFX(std::string_view name) { Stop(sfx, name); }
    void StopSFXAll() { Stop(sfx, {}); }
    bool IsPlayingSFX(std::string_view name) { return IsPlaying(sfx, name); }

    void PlayVOC(std::string_view name, float delay = 0, float pan = 0, bool loop = false) {
        Play(voc, name, delay, pan, loop);
    }
    void StopVOC(std::string_view name) { Stop(voc, name); }
    void StopVOCAll() { Stop(voc, {}); }
    bool IsPlayingVOC(std::string_view name) { return IsPlaying(voc, name); }

    float VolumeBGM() const { return volumeBGM; }
    float VolumeSFX() const { return sfx.volume; }
    float VolumeVOC() const { return voc.volume; }
    void SetVolumeBGM(float volume);
    void SetVolumeSFX(float volume) { sfx.SetVolume(volume); }
    void SetVolumeVoc(float volume) { voc.SetVolume(volume); }

    bool isVibration() const { return vibrates; }
    void SetVibration(bool isOn) { vibrates = isOn; }
    void PlayVibration() const;

    // Silences the effects and voices, and empties the clip cache and the recorded requests.
    void Cleanse();
    // By full path, such as "Sound/SFX/payment_0"; null when there is none.
    const AudioClip* LoadClip(std::string_view path);

private:
    static constexpr std::string_view bgmPath = kMusicFolder;
    static constexpr std::string_view sfxPath = kEffectSoundFolder;
    static constexpr std::string_view vocPath = "Sound/VOC/";

    struct ClipInfo {
        float delay;
        const AudioClip* clip;
        float volume;
        float pan;
    };

    // Effects and voices differ only in their folder.
    struct Pool {
        static constexpr int kSourceCount = 12;

        void CreateSources(Object& container);
        void Start(const ClipInfo& sound, bool loop);
        void SetVolume(float newVolume);
        void Clear();

        std::string_view folder;
        float volume = 1;
        std::array<Ref<AudioSource>, kSourceCount> sources;
        std::vector<ClipInfo> reservedClips;
    };

    void Play(Pool& pool, std::string_view name, float delay, float pan, bool loop);
    void Stop(Pool& pool, std::string_view name);
    bool IsPlaying(const Pool& pool, std::string_view name);
    const AudioClip* LoadClip(const Pool& pool, std::string_view name);

    float volumeBGM = 0.6f;
    bool vibrates = false;
    std::string _currentBGM;
    Ref<AudioSource> _bgmAudioSource;
    Pool sfx{.folder = sfxPath};
    Pool voc{.folder = vocPath};
    std::map<std::string, const AudioClip*, std::less<>> _cachedClips;
};
