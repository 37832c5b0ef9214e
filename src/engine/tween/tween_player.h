// Plays the running tweens once a frame, after the routines. Game code reaches it through `Tween`.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/random.h"
#include "engine/scene/system.h"
#include "engine/tween/timeline.h"

class TweenPlayer final : public System {
public:
    void Add(std::shared_ptr<Timeline> timeline) { timelines.push_back(std::move(timeline)); }
    void KillAll();
    bool IsRunningOn(const Tracked* owner) const;

    // Shakes are only for show, so they leave the rules' rolls alone.
    Random shakes;

private:
    void OnAnimate() override;

    std::vector<std::shared_ptr<Timeline>> timelines;
};
