// The clips that have been loaded and the device that plays them, which is silent until another is put in.
// Sounds are played through `AudioSource` components.
#pragma once

#include <functional>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/scene/engine.h"

class Audio final : public System {
public:
    // "Sound/SFX/tap" is the resource "Sound/SFX/tap.ogg". Null when there is none; a damaged one throws.
    // Clips live as long as the engine.
    const AudioClip* LoadClip(std::string_view path);
    std::vector<const AudioClip*> LoadFolder(std::string_view folder);
    static bool HasClip(std::string_view path);

    // Whatever was playing is not carried over.
    void SetDevice(std::unique_ptr<AudioDevice> newDevice);
    // Opening a sound card can wait a tenth of a second on a sound server, so it is done on a thread of its own; the
    // device comes in at the end of the first frame after it is open, and the silent one plays until then.
    void OpenInBackground(std::function<std::unique_ptr<AudioDevice>()> open);

private:
    friend class AudioSource;

    void OnFrameEnd() override;
    void OnAppPause(bool paused) override { device->SetSuspended(paused); }

    AudioDevice::Channel TakeChannel();
    void ReturnChannel(AudioDevice::Channel channel) { freeChannels.push_back(channel); }

    std::map<std::string, AudioClip, std::less<>> clips;
    std::unique_ptr<AudioDevice> device = std::make_unique<AudioDevice>();
    std::future<std::unique_ptr<AudioDevice>> opening;
    std::vector<AudioDevice::Channel> freeChannels;
    int channelCount = 0;
};
