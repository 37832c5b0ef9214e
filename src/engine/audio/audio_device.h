// Where sound comes out. The game only gives orders and never asks a device anything, so it behaves the same
// with any of them. This base class is the silent device.
#pragma once

#include <memory>

struct AudioClip;

class AudioDevice {
public:
    // Sources are told apart by a small number; each plays one clip at a time.
    using Channel = int;

    struct Level {
        float volume = 1;
        // From -1, only the left speaker, to 1, only the right.
        float pan = 0;
    };

    virtual ~AudioDevice() = default;

    // Announces a clip that will be played some time. It outlives the device.
    virtual void Prepare(const AudioClip&) {}
    virtual void Play(Channel, const AudioClip&, Level, bool /*loops*/) {}
    virtual void Stop(Channel) {}
    virtual void SetPaused(Channel, bool /*isPaused*/) {}
    virtual void SetLevel(Channel, Level) {}
    // Holds all sound while the app is in the background.
    virtual void SetSuspended(bool /*isSuspended*/) {}
    // Called once a frame.
    virtual void Poll() {}
};

// The system's sound output, or the silent device when there is none.
std::unique_ptr<AudioDevice> OpenSoundCard();
