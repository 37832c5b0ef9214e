/*
 * Keeps a stack of clips, newest last, each with its own clock. `Start` adds to it; `Advance`
 * moves the clocks, hands over to queued clips and drops those that a finished fade hides; `Pose`
 * blends what is left from oldest to newest. The oldest counts in full, whatever its weight.
 */
#include "engine/skeleton/clip_track.h"

namespace {

float Weight(const ClipTrack::Entry& entry) {
    // A `mixDuration` of 0 gives full weight at once and is not divided by.
    return entry.time >= entry.mixDuration ? 1 : entry.time / entry.mixDuration;
}

float EndOfPass(const ClipTrack::Entry& entry) {
    const float duration = entry.clip->duration;
    // With passes of 1 second, a clip at 2.5 ends its pass at 3.
    if (entry.loop && duration > 0) return (std::floor(entry.time / duration) + 1) * duration;
    // A clip that has already run out ends now, so its follower starts at the next advance.
    return std::max(duration, entry.time);
}

}  // namespace

void ClipTrack::Play(const RigClip& clip, bool loop) {
    queued.clear();
    Start(clip, loop);
}

void ClipTrack::Queue(const RigClip& clip, bool loop) {
    if (playing.empty()) return Start(clip, loop);
    const float startsAt = EndOfPass(queued.empty() ? playing.back() : queued.back());
    queued.push_back({.clip = &clip, .loop = loop, .startsAt = startsAt});
}

void ClipTrack::Start(const RigClip& clip, bool loop) {
    // A clip that was replaced before it ever ran has no part in the fade.
    if (!playing.empty() && playing.back().time == 0) playing.pop_back();
    playing.push_back({.clip = &clip, .loop = loop, .mixDuration = playing.empty() ? 0 : clip.mixDuration});
}

void ClipTrack::Advance(float seconds) {
    for (Entry& entry : playing) entry.time += seconds;

    while (!queued.empty() && playing.back().time >= queued.front().startsAt) {
        const float late = playing.back().time - queued.front().startsAt;
        Start(*queued.front().clip, queued.front().loop);
        // Carrying the overshoot over keeps the timing exact: a clip due at 1 but reached at 1.05
        // starts at 0.05. One long advance can pass through several queued clips this way.
        playing.back().time = late;
        queued.erase(queued.begin());
    }

    for (size_t i = playing.size(); i-- > 1;) {
        if (Weight(playing[i]) < 1) continue;
        playing.erase(playing.begin(), playing.begin() + static_cast<std::ptrdiff_t>(i));
        break;
    }
}

void ClipTrack::Pose(std::vector<BonePose>& bones) const {
    if (playing.empty()) return;
    if (playing.size() == 1) return playing.front().clip->Pose(playing.front().time, playing.front().loop, bones);

    // Figures are posed many times a second, mostly with one clip, so a fade's buffers are kept for the next.
    static thread_local std::vector<BonePose> beneath;
    static thread_local std::vector<BonePose> next;
    beneath = bones;
    playing.front().clip->Pose(playing.front().time, playing.front().loop, bones);

    for (const Entry& entry : std::span(playing).subspan(1)) {
        // Each clip is posed over the bones as they came in, so a channel that only the older clip
        // moves fades back to the caller's value.
        next = beneath;
        entry.clip->Pose(entry.time, entry.loop, next);
        for (size_t i = 0; i < bones.size(); ++i) bones[i].BlendTowards(next[i], Weight(entry));
    }
}

void ClipTrack::Choose(std::span<std::string_view> switches) const {
    // Switches cannot blend, so they follow the newest clip from its first moment.
    if (const Entry* entry = Current()) entry->clip->Choose(entry->time, entry->loop, switches);
}
