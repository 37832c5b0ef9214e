/*
 * Measures a waveform, amplifies it once, encodes it and checks the decoded result, so that what
 * the encoder did to peak, level and length counts too. The Ogg file is returned only after it
 * passes.
 */
#include "bake/sound/mastering.h"

#include <algorithm>
#include <cmath>

namespace bake {
namespace {

constexpr float kSilentDb = -80;
// The encoder overshoots a little, and the game mixes several sounds.
constexpr float kPeakCeilingDb = -3;
constexpr float kClippedDb = -0.5f;
constexpr float kLevelToleranceDb = 3;
constexpr double kGapSeconds = 0.03;
constexpr float kGapBelowLevelDb = 40;

void ProveLoop(const Waveform& heard, size_t frames, const Target& target, const SourceLine& where) {
    if (heard.frames.size() != frames) throw ContentError(where, "encoding changed the length of the loop");
    // With a target of -14 dB, a stretch of 30 ms below -54 dB is a gap.
    if (heard.Quietest(kGapSeconds) < target.levelDb - kGapBelowLevelDb)
        throw ContentError(where, "the loop has a gap");
    if (heard.ClicksWhenLooped()) throw ContentError(where, "the loop clicks");
}

}  // namespace

std::string Master(Waveform waveform, const Target& target, const SourceLine& where) {
    const float level = waveform.Loudest(target.stretchSeconds);
    if (level < kSilentDb) throw ContentError(where, "the sound is silent");
    // The smaller gain wins. At level -20, peak -8 and target -14, the level asks for +6 dB but
    // the peak allows only +5, which leaves the sound 1 dB short.
    waveform.Amplify(std::min(target.levelDb - level, kPeakCeilingDb - waveform.Peak()));

    std::string ogg = EncodeOgg(waveform, where);
    const Waveform heard = DecodeOgg(ogg, where);
    if (heard.Peak() > kClippedDb) throw ContentError(where, "the sound clips");
    if (const float miss = heard.Loudest(target.stretchSeconds) - target.levelDb; std::abs(miss) > kLevelToleranceDb)
        throw ContentError(where, "the sound is {:+.1f} dB off its level; soften its peak or lower the level", miss);
    if (target.loops) ProveLoop(heard, waveform.frames.size(), target, where);
    return ogg;
}

}  // namespace bake
