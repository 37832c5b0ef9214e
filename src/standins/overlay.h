// Shows one of the stand-ins' screens, which on a phone would belong to another app: over the whole game, and
// unaffected by its scene changes.
#pragma once

#include <string>

#include "engine/markup/templates.h"
#include "engine/scene/engine.h"
#include "engine/scene/scenes.h"

inline Object& OpenOverlay(const std::string& name) {
    Object& overlay = *Service<Templates>().Create("StandIns/" + name);
    Service<Scenes>().KeepAcrossLoads(overlay);
    return overlay;
}
