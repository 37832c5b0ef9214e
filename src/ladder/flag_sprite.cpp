/*
 * Lowers only the letters A to Z, whatever the locale, then looks up the flag, with the globe as
 * fallback.
 */
#include "ladder/flag_sprite.h"

#include <algorithm>
#include <string>

Sprite FlagSprite(std::string_view nation) {
    std::string code(nation);
    std::ranges::transform(code, code.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; });
    const Sprite flag = Sprite::Find("FlagIcon", code);
    return flag ? flag : Sprite::Load("UI_Common/IconGlobe");
}
