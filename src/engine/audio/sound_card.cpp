#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/core/log.h"
#include "engine/platform/muted_stderr.h"

namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 512;  // 12 ms: a hit is heard on the frame that shows it.
constexpr double kStreamedFromSeconds = 20;

int Scaled(float fraction, int full) { return static_cast<int>(std::lround(std::clamp(fraction, 0.0f, 1.0f) * full)); }

// SDL_mixer. Effects are decoded ahead, one a frame so that start-up does not wait for them. Music is streamed,
// which the mixer can do for one clip at a time and without panning.
class SoundCard final : public AudioDevice {
public:
    ~SoundCard() override {
        StopStream();
        Mix_HaltChannel(-1);
        for (const auto& [clip, chunk] : chunks) Mix_FreeChunk(chunk);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void Prepare(const AudioClip& clip) override {
        if (!IsStreamed(clip)) undecoded.push_back(&clip);
    }

    void Play(Channel channel, const AudioClip& clip, Level level, bool loops) override {
        if (channel >= Mix_AllocateChannels(-1)) Mix_AllocateChannels(channel + 1);
        Stop(channel);
        if (IsStreamed(clip)) {
            StartStream(channel, clip, level, loops);
        } else if (Mix_Chunk* chunk = Decoded(clip)) {
            SetLevel(channel, level);
            Mix_PlayChannel(channel, chunk, loops ? -1 : 0);
        }
        ApplyPause(channel);
    }

    void Stop(Channel channel) override {
        if (channel == streamChannel) StopStream();
        Mix_HaltChannel(channel);
        paused.erase(channel);
    }

    void SetPaused(Channel channel, bool isPaused) override {
        if (isPaused)
            paused.insert(channel);
        else
            paused.erase(channel);
        ApplyPause(channel);
    }

    void SetLevel(Channel channel, Level level) override {
        if (channel == streamChannel) {
            Mix_VolumeMusic(Scaled(level.volume, MIX_MAX_VOLUME));
            return;
        }
        Mix_Volume(channel, Scaled(level.volume, MIX_MAX_VOLUME));
        Mix_SetPanning(channel, Scaled(1 - level.pan, UINT8_MAX), Scaled(1 + level.pan, UINT8_MAX));
    }

    void SetSuspended(bool suspends) override {
        isSuspended = suspends;
        for (Channel channel = 0; channel < Mix_AllocateChannels(-1); ++channel) ApplyPause(channel);
    }

    void Poll() override {
        if (undecoded.empty()) return;
        Decoded(*undecoded.back());
        undecoded.pop_back();
    }

private:
    static bool IsStreamed(const AudioClip& clip) { return clip.seconds >= kStreamedFromSeconds; }

    static void ReportUnreadable(const AudioClip& clip) { Log::Warning("{}: {}", clip.file, Mix_GetError()); }

    Mix_Chunk* Decoded(const AudioClip& clip) {
        const auto [entry, isNew] = chunks.try_emplace(&clip);
        if (isNew && !(entry->second = Mix_LoadWAV(clip.file.c_str()))) ReportUnreadable(clip);
        return entry->second;
    }

    void StartStream(Channel channel, const AudioClip& clip, Level level, bool loops) {
        StopStream();
        stream = Mix_LoadMUS(clip.file.c_str());
        if (!stream) return ReportUnreadable(clip);
        streamChannel = channel;
        SetLevel(channel, level);
        Mix_PlayMusic(stream, loops ? -1 : 0);
    }

    void StopStream() {
        Mix_FreeMusic(stream);
        stream = nullptr;
        streamChannel.reset();
    }

    void ApplyPause(Channel channel) const {
        const bool isHeld = isSuspended || paused.contains(channel);
        if (channel == streamChannel)
            isHeld ? Mix_PauseMusic() : Mix_ResumeMusic();
        else
            isHeld ? Mix_Pause(channel) : Mix_Resume(channel);
    }

    std::map<const AudioClip*, Mix_Chunk*> chunks;
    std::vector<const AudioClip*> undecoded;
    Mix_Music* stream = nullptr;
    std::optional<Channel> streamChannel;
    std::set<Channel> paused;
    bool isSuspended = false;
};

}  // namespace

std::unique_ptr<AudioDevice> OpenSoundCard() {
    std::optional<MutedStderr> muted(std::in_place);
    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    // The clips' own rate is kept, and SDL converts the final mix: resampling a stream would click at its loop.
    if (hasDriver && Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, kBufferSamples, nullptr, 0) == 0)
        return std::make_unique<SoundCard>();

    muted.reset();
    Log::Info("Playing without sound: {}", SDL_GetError());
    if (hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return std::make_unique<AudioDevice>();
}
