// Asks the installed fonts about a text. A character that none of them has is drawn as a box with its number.
#pragma once

#include <string_view>

bool HasEveryGlyph(std::string_view text);
