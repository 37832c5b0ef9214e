// The key of a localised text as a field of a component. A template that names a key without a text fails to load,
// whatever the current language is.
#pragma once

#include <string>
#include <string_view>

struct TextKey {
    std::string name;
};

void ParseValue(std::string_view text, TextKey& key);
