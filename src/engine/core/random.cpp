/*
 * Steps a 64-bit state and scrambles the old one into 32 bits, from which every other draw is
 * derived.
 */
#include "engine/core/random.h"

#include <bit>

Random::Random(uint64_t seed) {
    Next();
    state += seed;
    Next();
}

uint32_t Random::Next() {
    const uint64_t old = state;
    state = old * 6364136223846793005ULL + 1442695040888963407ULL;
    return std::rotr(static_cast<uint32_t>(((old >> 18) ^ old) >> 27), static_cast<int>(old >> 59));
}

float Random::Value() {
    // 24 bits fit a float exactly, so both ends are reachable.
    constexpr uint32_t kLargest = (1 << 24) - 1;
    return static_cast<float>(Next() >> 8) / kLargest;
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Widened first, as the span of two ints can overflow an int. With span 6, a draw of 2^31
    // gives 3.
    const auto span = static_cast<uint64_t>(int64_t{max} - min);
    return static_cast<int>(min + static_cast<int64_t>(Next() * span >> 32));
}

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

// Weights {2, 0, 3} draw 0 to 4: a 2 passes index 0, cannot stop at 1 and gives 2.
int Random::Weighted(std::span<const int> weights) {
    int sum = 0;
    for (const int weight : weights) sum += weight;
    int rest = sum > 0 ? Range(0, sum) : 0;
    for (int index = 0; const int weight : weights) {
        if (rest < weight) return index;
        rest -= weight;
        ++index;
    }
    return -1;
}
