// Plays one clip at a time. Whether it is playing follows from the clip's length and the unscaled frame clock,
// not from the sound card, so a run is the same with or without one. It stops when it is disabled.
#pragma once

#include <optional>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/scene/component.h"

class AudioSource final : public Component {
public:
    const AudioClip* Clip() const { return clip; }
    // Another clip, or none, stops the source.
    void SetClip(const AudioClip* newClip);

    // 0 to 1.
    float Volume() const { return level.volume; }
    void SetVolume(float volume);
    // -1, left, to 1, right.
    float Pan() const { return level.pan; }
    void SetPan(float pan);

    // From the beginning; does nothing without a clip.
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    // False while paused.
    bool IsPlaying() const;

    // Read by `Play`.
    bool loop = false;

private:
    void OnCreate() override;
    void OnDisable() override { Stop(); }
    void OnDestroy() override;

    static AudioDevice& Output();

    const AudioClip* clip = nullptr;
    AudioDevice::Level level;
    std::optional<AudioDevice::Channel> channel;
    double endsAt = 0;
    std::optional<double> secondsLeftAtPause;
};
