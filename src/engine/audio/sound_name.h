// Fields that name an effect sound or a piece of music. In XML a name without a clip is an error with file and
// line; an empty one means no sound. They pass as the plain name wherever a text is wanted.
#pragma once

#include <string>
#include <string_view>

inline constexpr std::string_view kMusicFolder = "Sound/BGM/";
inline constexpr std::string_view kEffectSoundFolder = "Sound/SFX/";

// Throws unless the name is empty or the folder has such a clip.
void RequireClip(std::string_view folder, std::string_view name);

template <const std::string_view& folder>
struct ClipName {
    bool Empty() const { return name.empty(); }
    operator std::string_view() const { return name; }

    friend void ParseValue(std::string_view text, ClipName& value) {
        RequireClip(folder, text);
        value.name = text;
    }

    std::string name;
};

using SoundName = ClipName<kEffectSoundFolder>;
using MusicName = ClipName<kMusicFolder>;
