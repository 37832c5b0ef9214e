// An audio device that remembers what it was told: `auto& audio = RecordedAudio::Install();`.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio.h"

class RecordedAudio final : public AudioDevice {
public:
    static RecordedAudio& Install() {
        auto device = std::make_unique<RecordedAudio>();
        RecordedAudio& recorder = *device;
        Service<Audio>().SetDevice(std::move(device));
        return recorder;
    }

    void Play(Channel, const AudioClip& clip, Level level, bool) override {
        played.push_back(clip.name);
        lastLevel = level;
    }

    // The names of the clips, in the order in which they started.
    std::vector<std::string> played;
    Level lastLevel;
};
