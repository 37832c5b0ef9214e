// The outside programs that make sound: sox synthesises, filters and encodes; abc2midi and FluidSynth play scores.
// They run without a shell and with fixed seeds. Whatever one complains of, clipping included, is a ContentError.
#pragma once

#include <string>
#include <vector>

#include "bake/pipeline/files.h"
#include "bake/sound/waveform.h"

namespace bake {

using Arguments = std::vector<std::string>;

// A sox effect chain that starts from nothing, such as "synth 0.2 sine 440".
Waveform Synthesize(const Arguments& chain, const SourceLine& where);
// The input is first brought to a fixed peak, which leaves the effects room and makes distortion predictable.
Waveform ApplyEffects(Waveform input, const Arguments& chain, const SourceLine& where);

enum class Room { Dry, Hall };
// Plays an ABC tune on General MIDI instruments.
Waveform Perform(std::string_view score, Room room, const SourceLine& where);

std::string EncodeOgg(const Waveform& waveform, const SourceLine& where);
Waveform DecodeOgg(std::string_view bytes, const SourceLine& where);

}  // namespace bake
