// Asks for pictures to be on the card before anything draws them, so that the frame that first does need not wait
// while they are decoded. The next frame that is drawn starts loading them; from then on they take their room on the
// card like any other. Ask only for what will soon be drawn.
#pragma once

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/system.h"

class ReadAhead final : public System {
public:
    void Request(const Sprite& sprite) {
        if (!sprite) return;
        const std::shared_ptr<Texture>& texture = sprite.Record().texture;
        if (texture && std::ranges::find(requested, texture) == requested.end()) requested.push_back(texture);
    }
    bool HasRequests() const { return !requested.empty(); }
    std::vector<std::shared_ptr<Texture>> Take() { return std::exchange(requested, {}); }

private:
    std::vector<std::shared_ptr<Texture>> requested;
};
