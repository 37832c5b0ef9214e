// The values that particle effects and trails are described with.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/color.h"

// A number that each particle picks for itself. Written "0.2,0.5", or one number for no choice.
struct FloatRange {
    constexpr FloatRange(float value = 0) : from(value), to(value) {}  // NOLINT(google-explicit-constructor)
    constexpr FloatRange(float from, float to) : from(from), to(to) {}

    float At(float share) const { return from + (to - from) * share; }

    float from;
    float to;
};

// Colours along 0..1, blended in between. Written "0 #FFFFFF, 0.7 #FFC933, 1 #FF5A5200"; stops without a place are
// spread evenly. Without stops it is white.
struct ColorRamp {
    struct Stop {
        float place = 0;
        Color color;
    };

    Color At(float place) const;

    std::vector<Stop> stops;
};

// Particles that are emitted all at once. Written "20" for the start of the cycle, or "0 20, 0.15 8" with times.
struct Bursts {
    struct Burst {
        float time = 0;
        int count = 0;
    };

    std::vector<Burst> list;
};

void ParseValue(std::string_view text, FloatRange& range);
void ParseValue(std::string_view text, ColorRamp& ramp);
void ParseValue(std::string_view text, Bursts& bursts);
