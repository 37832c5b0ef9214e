/*
 * Keeps a source's playing state as a deadline on the unscaled clock and passes each change on to
 * the output device. Play sets the deadline, Pause turns it into seconds left, UnPause turns those
 * back into a deadline, and Stop clears both. The device is given a channel that is held from
 * OnCreate to OnDestroy.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <limits>

#include "engine/audio/audio.h"
#include "engine/scene/frame_clock.h"

namespace {

double Now() { return Service<FrameClock>().UnscaledTime(); }

}  // namespace

void AudioSource::SetClip(const AudioClip* newClip) {
    if (newClip != clip) Stop();
    clip = newClip;
}

void AudioSource::SetVolume(float volume) {
    level.volume = std::clamp(volume, 0.0f, 1.0f);
    if (channel) Output().SetLevel(*channel, level);
}

void AudioSource::SetPan(float pan) {
    level.pan = std::clamp(pan, -1.0f, 1.0f);
    if (channel) Output().SetLevel(*channel, level);
}

void AudioSource::Play() {
    if (!clip || !Running()) return;
    // A loop's end is infinite and stays so through a pause, since infinity less the current time
    // is still infinity.
    endsAt = loop ? std::numeric_limits<double>::infinity() : Now() + clip->seconds;
    secondsLeftAtPause.reset();
    Output().Play(*channel, *clip, level, loop);
}

void AudioSource::Stop() {
    endsAt = 0;
    secondsLeftAtPause.reset();
    if (channel) Output().Stop(*channel);
}

void AudioSource::Pause() {
    if (!IsPlaying()) return;
    secondsLeftAtPause = endsAt - Now();
    Output().SetPaused(*channel, true);
}

void AudioSource::UnPause() {
    if (!secondsLeftAtPause) return;
    endsAt = Now() + *secondsLeftAtPause;
    secondsLeftAtPause.reset();
    Output().SetPaused(*channel, false);
}

bool AudioSource::IsPlaying() const { return !secondsLeftAtPause && Now() < endsAt; }

void AudioSource::OnCreate() { channel = Service<Audio>().TakeChannel(); }

void AudioSource::OnDestroy() { Service<Audio>().ReturnChannel(*std::exchange(channel, std::nullopt)); }

AudioDevice& AudioSource::Output() { return *Service<Audio>().device; }
