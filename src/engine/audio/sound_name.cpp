/*
 * Throws for a name without a clip in its folder, unless it is empty.
 */
#include "engine/audio/sound_name.h"

#include "engine/audio/audio.h"
#include "engine/core/error.h"

void RequireClip(std::string_view folder, std::string_view name) {
    if (!name.empty() && !Audio::HasClip(std::string(folder).append(name)))
        throw Error("there is no sound \"{}\" in {}", name, folder);
}
