// Reads each rig once for all the figures made from it, and finds its sprites when it is first drawn.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/draw_context.h"
#include "engine/render/sprite.h"
#include "engine/scene/system.h"
#include "engine/skeleton/rig.h"

class RigLibrary final : public System {
public:
    // From all files under "Rigs/NAME", in the order of their names. Throws when there are none.
    std::shared_ptr<const Rig> Load(const std::string& name);

    // One for each of the rig's pictures.
    const std::vector<Sprite>& Sprites(const std::string& rigName, const std::string& atlas);
    // The same, looked up for drawing. Figures draw every piece every frame, and reading each sprite's record anew
    // costs more than drawing it.
    const std::vector<DrawContext::Prepared>& Prepared(const std::string& rigName, const std::string& atlas);

private:
    std::map<std::string, std::shared_ptr<const Rig>> rigs;
    std::map<std::pair<std::string, std::string>, std::vector<Sprite>> sprites;
    std::map<std::pair<std::string, std::string>, std::vector<DrawContext::Prepared>> prepared;
};
