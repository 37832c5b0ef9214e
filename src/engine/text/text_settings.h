// What all texts have in common. Changes reach every text the next time it is measured or drawn.
#pragma once

#include <string>

#include "engine/scene/system.h"

class TextSettings final : public System {
public:
    // A tag such as "ja" or "zh-TW": it picks the regional forms of Han characters.
    std::string language = "en";
    // Where <sprite name=NAME> looks for a name that has no atlas in front of it.
    std::string spriteAtlas = "UI_Common";
};
