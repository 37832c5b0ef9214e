/*
 * Advances the timelines that are not steps once a frame, each by scaled or unscaled time, then
 * drops the ended ones and the steps, which their sequences keep alive. Killing only sets a flag,
 * so callbacks can do it while the list is being walked.
 */
#include "engine/tween/tween_player.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/frame_clock.h"

void TweenPlayer::KillAll() {
    for (const auto& timeline : timelines) timeline->Kill();
}

bool TweenPlayer::IsRunningOn(const Tracked* owner) const {
    return std::ranges::any_of(timelines, [owner](const auto& timeline) { return timeline->RunsOn(owner); });
}

void TweenPlayer::OnAnimate() {
    const FrameClock& clock = Service<FrameClock>();
    // Tweens that callbacks start wait for the next frame.
    const std::size_t count = timelines.size();
    for (std::size_t i = 0; i < count; ++i) {
        Timeline& timeline = *timelines[i];
        if (timeline.IsStep()) continue;
        try {
            timeline.Advance(clock.DeltaTime(timeline.unscaled));
        } catch (const std::exception& error) {
            Log::Error("tween: {}", error.what());
            // Otherwise the same error could come back every frame.
            timeline.Kill();
        }
    }
    std::erase_if(timelines, [](const auto& timeline) { return timeline->IsStep() || !timeline->IsActive(); });
}
