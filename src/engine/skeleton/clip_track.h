// Plays one clip after another, fading each into the next. Advancing only moves clocks;
// the work of posing is done when a pose is asked for.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/skeleton/clip.h"

class ClipTrack {
public:
    struct Entry {
        const RigClip* clip = nullptr;
        bool loop = false;
        float time = 0;
        float mixDuration = 0;  // 0 for a clip that had nothing to replace.
        float startsAt = 0;     // While queued: the time of the clip before at which this one takes over.
    };

    // Starts the clip now and forgets what was queued.
    void Play(const RigClip& clip, bool loop);
    // Starts the clip when the one before it ends; a looping one ends with its current pass.
    void Queue(const RigClip& clip, bool loop);
    void Advance(float seconds);

    // None until a clip is played.
    const Entry* Current() const { return playing.empty() ? nullptr : &playing.back(); }

    void Pose(std::vector<BonePose>& bones) const;
    void Choose(std::span<std::string_view> switches) const;

private:
    void Start(const RigClip& clip, bool loop);

    std::vector<Entry> playing;  // The current clip, after those that are still fading out under it.
    std::vector<Entry> queued;
};
