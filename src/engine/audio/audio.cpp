/*
 * Loads clips by path, measures their length and prepares them on the current device. Clips stay
 * in a map, whose nodes do not move, so the pointers handed out hold while others are added. A new
 * device, set directly or opened on another thread, is given all the clips known so far.
 */
#include "engine/audio/audio.h"

#include <chrono>

#include "engine/core/error.h"
#include "engine/io/resources.h"

namespace {

constexpr std::string_view kExtension = ".ogg";

std::string ResourceOf(std::string_view path) { return std::string(path).append(kExtension); }

}  // namespace

const AudioClip* Audio::LoadClip(std::string_view path) {
    if (const auto known = clips.find(path); known != clips.end()) return &known->second;
    if (!HasClip(path)) return nullptr;

    const Resources& resources = Service<Resources>();
    const std::string file = resources.FileOf(ResourceOf(path));
    const std::optional<double> seconds = OggSeconds(resources.Read(ResourceOf(path)));
    if (!seconds) throw ResourceError("{}: not a whole Ogg Vorbis file", file);

    // Entered only once the length is known, so a damaged file leaves no clip behind and throws
    // again next time.
    AudioClip& clip = clips[std::string(path)];
    // "Sound/SFX/tap" is named "tap". Without a slash, npos + 1 wraps to 0 and the whole path is
    // the name.
    clip = {.name = std::string(path.substr(path.rfind('/') + 1)), .file = file, .seconds = *seconds};
    device->Prepare(clip);
    return &clip;
}

std::vector<const AudioClip*> Audio::LoadFolder(std::string_view folder) {
    std::vector<const AudioClip*> loaded;
    for (const std::string& resource : Service<Resources>().List(folder)) {
        if (resource.ends_with(kExtension)) loaded.push_back(LoadClip(resource.substr(0, resource.rfind('.'))));
    }
    return loaded;
}

bool Audio::HasClip(std::string_view path) { return Service<Resources>().Exists(ResourceOf(path)); }

void Audio::SetDevice(std::unique_ptr<AudioDevice> newDevice) {
    device = std::move(newDevice);
    for (const auto& [path, clip] : clips) device->Prepare(clip);
}

void Audio::OpenInBackground(std::function<std::unique_ptr<AudioDevice>()> open) {
    opening = std::async(std::launch::async, std::move(open));
}

void Audio::OnFrameEnd() {
    // A wait of zero only asks, so the frame is not held up. Taking the result leaves `opening`
    // invalid, so each device comes in once.
    if (opening.valid() && opening.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        SetDevice(opening.get());
    }
    device->Poll();
}

AudioDevice::Channel Audio::TakeChannel() {
    if (freeChannels.empty()) return channelCount++;
    const AudioDevice::Channel channel = freeChannels.back();
    freeChannels.pop_back();
    return channel;
}
