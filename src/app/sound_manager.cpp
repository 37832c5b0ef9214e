/*
 * Turns names into clips through a cache keyed by full path, and plays them on a fixed set of
 * sources. Effects and voices share one path: Play filters by volume and distance, finds the clip,
 * and either starts it on the pool or records it. Init has to run first, since it creates the
 * sources that the other methods use. Music has a single source, and _currentBGM tells which track
 * it was last given.
 */
#include "app/sound_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio.h"
#include "engine/core/strings.h"
#include "engine/io/device.h"

namespace {

// Distances to the side: from the first a sound is softened, from the second it is not played.
constexpr float kMinRange = 4;
constexpr float kMaxRange = 12;

constexpr float kMutedVolume = 0.01f;
constexpr float kFarthestVolume = 0.1f;
constexpr float kShortestDelay = 0.1f;

// The distance is squared, so left and right sound alike. At volume 1, distance 6 gives 1.3049 -
// 1.335 * 0.25 = 0.97 and a volume of about 0.97, distance 10 gives about 0.44. Just past
// kMinRange the curve is still above 1 and is clamped, so the softening sets in gradually.
float VolumeAtDistance(float volume, float distance) {
    if (std::abs(distance) < kMinRange) return volume;
    const float stereoPan = distance / kMaxRange;
    const float nearness = std::clamp(1.3049f - 1.335f * stereoPan * stereoPan, 0.0f, 1.0f);
    return nearness * (volume - kFarthestVolume) + kFarthestVolume;
}

}  // namespace

void SoundManager::Init() {
    _bgmAudioSource = Object::Create("_BGM", &Owner())->Add<AudioSource>();
    sfx.CreateSources(*Object::Create("_SFX", &Owner()));
    voc.CreateSources(*Object::Create("_VOC", &Owner()));

    // The keys are built as folder plus name, just as the play methods build them, so that a later
    // request finds its clip without asking the audio service.
    for (const std::string_view folder : {bgmPath, sfxPath, vocPath}) {
        for (const AudioClip* clip : Service<Audio>().LoadFolder(folder))
            _cachedClips[std::string(folder) + clip->name] = clip;
    }
}

void SoundManager::PlayBGM(std::string_view name) {
    const std::string path = std::string(bgmPath).append(name);
    if (path == _currentBGM) return;
    _currentBGM = path;
    _bgmAudioSource->SetClip(LoadClip(path));
    _bgmAudioSource->loop = true;
    if (!_bgmAudioSource->IsPlaying()) _bgmAudioSource->Play();
}

void SoundManager::StopBGM() {
    if (_bgmAudioSource->IsPlaying()) ClearBGM();
}

void SoundManager::ClearBGM() {
    _currentBGM.clear();
    _bgmAudioSource->Stop();
}

void SoundManager::SetVolumeBGM(float volume) {
    // A fade may have moved the source away from the stored value, and "off" must always silence it.
    if (volume == volumeBGM && volume != 0) return;
    volumeBGM = volume;
    _bgmAudioSource->SetVolume(volume);
}

void SoundManager::PlayVibration() const {
    if (vibrates) Service<Device>().Vibrate();
}

// The music source and _currentBGM are left alone, so a track plays on. Effects and voices load
// again one by one when they are next asked for.
void SoundManager::Cleanse() {
    sfx.Clear();
    voc.Clear();
    _cachedClips.clear();
}

// The exact path is tried before the trimmed one, but the clip is cached under the path as given,
// so a name with stray spaces is found at once the next time. A failed search is not cached and is
// repeated on each request.
const AudioClip* SoundManager::LoadClip(std::string_view path) {
    if (path.empty()) return nullptr;
    if (const auto cached = _cachedClips.find(path); cached != _cachedClips.end()) return cached->second;

    const AudioClip* clip = Service<Audio>().LoadClip(path);
    if (!clip) clip = Service<Audio>().LoadClip(Trim(path));
    if (clip) _cachedClips.emplace(path, clip);
    return clip;
}

const AudioClip* SoundManager::LoadClip(const Pool& pool, std::string_view name) {
    return LoadClip(std::string(pool.folder).append(name));
}

void SoundManager::Play(Pool& pool, std::string_view name, float delay, float pan, bool loop) {
    if (pool.volume <= kMutedVolume || std::abs(pan) >= kMaxRange) return;
    const AudioClip* clip = LoadClip(pool, name);
    if (!clip) return;

    // The source gets its pan as a share of the range: a distance of -6 becomes -0.5. The check
    // above keeps it between -1 and 1.
    const ClipInfo sound{
        .delay = delay, .clip = clip, .volume = VolumeAtDistance(pool.volume, pan), .pan = pan / kMaxRange};
    if (delay < kShortestDelay)
        pool.Start(sound, loop);
    else
        pool.reservedClips.push_back(sound);
}

void SoundManager::Stop(Pool& pool, std::string_view name) {
    // A name without a clip also gives null here, so the loop tests the name itself for "stop
    // all": an unknown name must not silence the whole pool.
    const AudioClip* clip = name.empty() ? nullptr : LoadClip(pool, name);
    for (const Ref<AudioSource>& source : pool.sources) {
        if (source->IsPlaying() && (name.empty() || source->Clip() == clip)) source->Stop();
    }
}

bool SoundManager::IsPlaying(const Pool& pool, std::string_view name) {
    const AudioClip* clip = LoadClip(pool, name);
    return std::ranges::any_of(pool.sources,
                               [clip](auto& source) { return source->IsPlaying() && source->Clip() == clip; });
}

void SoundManager::Pool::CreateSources(Object& container) {
    for (Ref<AudioSource>& source : sources) source = container.Add<AudioSource>();
}

// An idle source that already holds the clip is preferred, then any idle one. When all are busy,
// the sounds under way are left to finish.
void SoundManager::Pool::Start(const ClipInfo& sound, bool loop) {
    const auto isIdle = [](const Ref<AudioSource>& source) { return !source->IsPlaying(); };
    auto chosen =
        std::ranges::find_if(sources, [&](auto& source) { return isIdle(source) && source->Clip() == sound.clip; });
    if (chosen == sources.end()) chosen = std::ranges::find_if(sources, isIdle);
    if (chosen == sources.end()) return;

    AudioSource& source = **chosen;
    // Everything is set anew, because the source still carries the pan, volume and loop of its
    // last sound.
    source.SetClip(sound.clip);
    source.SetPan(sound.pan);
    source.SetVolume(sound.volume);
    source.loop = loop;
    source.Play();
}

void SoundManager::Pool::SetVolume(float newVolume) {
    // Stores the new volume and compares the old one in a single step, so the sources are only
    // touched on a change.
    if (std::exchange(volume, newVolume) == newVolume) return;
    for (const Ref<AudioSource>& source : sources) source->SetVolume(volume);
}

void SoundManager::Pool::Clear() {
    for (const Ref<AudioSource>& source : sources) source->SetClip(nullptr);
    reservedClips.clear();
}
