// The last step of every sound: it is brought to its level and encoded, and the file is decoded again to prove that
// it is audible, at that level, free of clipping and, if it loops, without a gap or a click.
#pragma once

#include "bake/sound/studio.h"

namespace bake {

struct Target {
    // The level of the loudest stretch, and how long a stretch is.
    float levelDb;
    double stretchSeconds;
    bool loops = false;
};

// Returns the Ogg file, or throws a ContentError that says what is wrong with the sound.
std::string Master(Waveform waveform, const Target& target, const SourceLine& where);

}  // namespace bake
