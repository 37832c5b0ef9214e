// A small seeded random source (PCG32) that gives the same numbers on every platform.
// The game's rules share one, `SharedRandom()`; whatever is only drawn keeps its own.
#pragma once

#include <cstdint>
#include <iterator>
#include <span>
#include <utility>

class Random {
public:
    explicit Random(uint64_t seed = 0);

    uint32_t Next();

    // 0 to 1, both included.
    float Value();

    // `max` is left out; an empty range gives `min`.
    int Range(int min, int max);

    // `max` is included.
    float Range(float min, float max);

    // An index, each as likely as its weight; -1 when the weights leave nothing to draw.
    int Weighted(std::span<const int> weights);

    // The list must not be empty.
    template <class List>
    decltype(auto) Pick(List& list) {
        return list.at(Range(0, static_cast<int>(std::size(list))));
    }

    template <class List>
    void Shuffle(List& list) {
        for (int i = static_cast<int>(std::size(list)) - 1; i > 0; --i) std::swap(list[i], list[Range(0, i + 1)]);
    }

private:
    uint64_t state = 0;
};
