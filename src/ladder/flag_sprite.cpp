#include "ladder/flag_sprite.h"

#include "engine/core/strings.h"

Sprite FlagSprite(std::string_view nation) {
    const Sprite flag = Sprite::Find("FlagIcon", ToLower(nation));
    return flag ? flag : Sprite::Load("UI_Common/IconGlobe");
}
