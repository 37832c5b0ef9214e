/*
 * Plays clips through SDL_mixer, whose functions are looked up at run time and kept in a table.
 * OpenSoundCard loads that table, starts SDL's audio and opens the output; if one of these steps
 * fails, it answers the silent base device. A clip's length decides its path: short ones become
 * decoded chunks that are kept as long as the card, long ones go to the single music stream.
 * Pauses are a set of channels plus one flag for suspension, and ApplyPause puts both to the mixer
 * together.
 */
#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/core/log.h"
#include "engine/platform/muted_stderr.h"

namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 512;  // 12 ms: a hit is heard on the frame that shows it.
// At 44100 frames of 4 bytes a second, a clip just under this length takes about 3.5 MB once
// decoded.
constexpr double kStreamedFromSeconds = 20;

// The mixer's library is loaded when a card opens rather than with the game: with what it links, it cost a launch some
// 20 ms before the first frame, most of them in tables that one of its decoders computes as it loads. It stays loaded.
struct Mixer {
    // The types are taken from the header by decltype, which does not use the functions
    // themselves, so the game need not link the library.
    decltype(&Mix_AllocateChannels) AllocateChannels;
    decltype(&Mix_CloseAudio) CloseAudio;
    decltype(&Mix_FreeChunk) FreeChunk;
    decltype(&Mix_FreeMusic) FreeMusic;
    decltype(&Mix_HaltChannel) HaltChannel;
    decltype(&Mix_LoadMUS) LoadMUS;
    decltype(&Mix_LoadWAV) LoadWAV;
    decltype(&Mix_OpenAudioDevice) OpenAudioDevice;
    decltype(&Mix_Pause) Pause;
    decltype(&Mix_PauseMusic) PauseMusic;
    decltype(&Mix_PlayChannel) PlayChannel;
    decltype(&Mix_PlayMusic) PlayMusic;
    decltype(&Mix_Quit) Quit;
    decltype(&Mix_Resume) Resume;
    decltype(&Mix_ResumeMusic) ResumeMusic;
    decltype(&Mix_SetPanning) SetPanning;
    decltype(&Mix_Volume) Volume;
    decltype(&Mix_VolumeMusic) VolumeMusic;
};

template <class Function>
bool Find(void* library, const char* name, Function& function) {
    // The cast takes its type from the field, so the compiler cannot notice a name that is paired
    // with the wrong field.
    function = reinterpret_cast<Function>(dlsym(library, name));  // NOLINT(cppcoreguidelines-pro-type-reinterpret-cast)
    return function != nullptr;
}

// Null, with the reason in SDL's error, when the library or one of its functions is missing.
const Mixer* LoadMixer() {
    // Runs at the first call only. A failure is kept as well, so later calls do not try again.
    static const std::optional<Mixer> loaded = []() -> std::optional<Mixer> {
        void* library = dlopen("libSDL2_mixer-2.0.so.0", RTLD_LAZY | RTLD_LOCAL);
        Mixer mixer{};
        if (library && Find(library, "Mix_AllocateChannels", mixer.AllocateChannels) &&
            Find(library, "Mix_CloseAudio", mixer.CloseAudio) && Find(library, "Mix_FreeChunk", mixer.FreeChunk) &&
            Find(library, "Mix_FreeMusic", mixer.FreeMusic) && Find(library, "Mix_HaltChannel", mixer.HaltChannel) &&
            Find(library, "Mix_LoadMUS", mixer.LoadMUS) && Find(library, "Mix_LoadWAV", mixer.LoadWAV) &&
            Find(library, "Mix_OpenAudioDevice", mixer.OpenAudioDevice) && Find(library, "Mix_Pause", mixer.Pause) &&
            Find(library, "Mix_PauseMusic", mixer.PauseMusic) && Find(library, "Mix_PlayChannel", mixer.PlayChannel) &&
            Find(library, "Mix_PlayMusic", mixer.PlayMusic) && Find(library, "Mix_Quit", mixer.Quit) &&
            Find(library, "Mix_Resume", mixer.Resume) && Find(library, "Mix_ResumeMusic", mixer.ResumeMusic) &&
            Find(library, "Mix_SetPanning", mixer.SetPanning) && Find(library, "Mix_Volume", mixer.Volume) &&
            Find(library, "Mix_VolumeMusic", mixer.VolumeMusic)) {
            return mixer;
        }
        // The chain above stops at the first function it cannot find, so the message is about that
        // one, or about the library itself.
        SDL_SetError("%s", dlerror());
        return std::nullopt;
    }();
    return loaded ? &*loaded : nullptr;
}

// Rounds to the nearest step: half of 255 is 127.5 and gives 128. Fractions above 1 give the full
// value, which SetLevel relies on for panning.
int Scaled(float fraction, int full) { return static_cast<int>(std::lround(std::clamp(fraction, 0.0f, 1.0f) * full)); }

// SDL_mixer. Effects are decoded ahead, one a frame so that start-up does not wait for them. Music is streamed,
// which the mixer can do for one clip at a time and without panning.
class SoundCard final : public AudioDevice {
public:
    explicit SoundCard(const Mixer& mixer) : mix(mixer) {}
    // The order matters: the stream and the channels stop before the chunks they read from are
    // freed, and the device closes after that. Quitting the subsystem balances its start in
    // OpenSoundCard.
    ~SoundCard() override {
        StopStream();
        mix.HaltChannel(-1);
        for (const auto& [clip, chunk] : chunks) mix.FreeChunk(chunk);
        mix.CloseAudio();
        mix.Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void Prepare(const AudioClip& clip) override {
        if (!IsStreamed(clip)) undecoded.push_back(&clip);
    }

    void Play(Channel channel, const AudioClip& clip, Level level, bool loops) override {
        // Asked with -1, the mixer only tells how many channels it has. With 8 of them, playing on
        // channel 11 raises the number to 12.
        if (channel >= mix.AllocateChannels(-1)) mix.AllocateChannels(channel + 1);
        // Also forgets a pause left from the previous clip and, if this channel held the stream,
        // releases it, so that SetLevel below treats the channel as an effect again.
        Stop(channel);
        if (IsStreamed(clip)) {
            StartStream(channel, clip, level, loops);
        } else if (Mix_Chunk* chunk = Decoded(clip)) {
            // Set before the start, so that the first samples already have the right volume and
            // panning.
            SetLevel(channel, level);
            mix.PlayChannel(channel, chunk, loops ? -1 : 0);
        }
        // Stop has cleared the channel's own pause, so only suspension can hold the new sound
        // here. Without this, a clip started in the background would be heard.
        ApplyPause(channel);
    }

    void Stop(Channel channel) override {
        if (channel == streamChannel) StopStream();
        mix.HaltChannel(channel);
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
            mix.VolumeMusic(Scaled(level.volume, MIX_MAX_VOLUME));
            return;
        }
        mix.Volume(channel, Scaled(level.volume, MIX_MAX_VOLUME));
        // Only the far side gets quieter. Pan 0 gives 255 to both; pan 0.5 gives 128 to the left,
        // while 1.5 on the right is cut to 1 and gives 255.
        mix.SetPanning(channel, Scaled(1 - level.pan, UINT8_MAX), Scaled(1 + level.pan, UINT8_MAX));
    }

    void SetSuspended(bool suspends) override {
        isSuspended = suspends;
        // Goes through ApplyPause rather than resuming everything, so a channel that was paused by
        // itself stays paused when the app returns.
        for (Channel channel = 0; channel < mix.AllocateChannels(-1); ++channel) ApplyPause(channel);
    }

    void Poll() override {
        if (undecoded.empty()) return;
        // Works from the back, so the clip announced last is decoded first. One that Play has
        // decoded meanwhile is found in the map and costs nothing.
        Decoded(*undecoded.back());
        undecoded.pop_back();
    }

private:
    static bool IsStreamed(const AudioClip& clip) { return clip.seconds >= kStreamedFromSeconds; }

    static void ReportUnreadable(const AudioClip& clip) { Log::Warning("{}: {}", clip.file, SDL_GetError()); }

    Mix_Chunk* Decoded(const AudioClip& clip) {
        // The entry is inserted as null before loading, and a failed load leaves it so: an
        // unreadable file is tried and reported once, then stays silent.
        const auto [entry, isNew] = chunks.try_emplace(&clip);
        if (isNew && !(entry->second = mix.LoadWAV(clip.file.c_str()))) ReportUnreadable(clip);
        return entry->second;
    }

    void StartStream(Channel channel, const AudioClip& clip, Level level, bool loops) {
        // Another channel may hold the one stream, and the Stop in Play does not reach that
        // channel.
        StopStream();
        stream = mix.LoadMUS(clip.file.c_str());
        if (!stream) return ReportUnreadable(clip);
        // Must come before SetLevel, which compares with it to choose the music volume over the
        // channel's.
        streamChannel = channel;
        SetLevel(channel, level);
        mix.PlayMusic(stream, loops ? -1 : 0);
    }

    void StopStream() {
        // Freeing also halts music that is playing, and a null stream is accepted, so this can run
        // when nothing is loaded.
        mix.FreeMusic(stream);
        stream = nullptr;
        streamChannel.reset();
    }

    void ApplyPause(Channel channel) const {
        const bool isHeld = isSuspended || paused.contains(channel);
        if (channel == streamChannel)
            isHeld ? mix.PauseMusic() : mix.ResumeMusic();
        else
            isHeld ? mix.Pause(channel) : mix.Resume(channel);
    }

    const Mixer& mix;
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
    const Mixer* mixer = LoadMixer();
    const bool hasDriver = mixer && SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    // The clips' own rate is kept, and SDL converts the final mix: resampling a stream would click at its loop.
    if (hasDriver && mixer->OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, kBufferSamples, nullptr, 0) == 0)
        return std::make_unique<SoundCard>(*mixer);

    muted.reset();
    Log::Info("Playing without sound: {}", SDL_GetError());
    // Comes after the message, which still needs SDL's error. It is skipped if the subsystem did
    // not start.
    if (hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return std::make_unique<AudioDevice>();
}
