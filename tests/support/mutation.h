// Spoils JSON at random, as a failing disk, a hand edit or a hostile peer might. The damage is the same on every run;
// --gtest_random_seed=N picks another.
#pragma once

#include <string>

#include "engine/core/random.h"

class Mutator {
public:
    Mutator();

    // Replaces or drops one value, at any depth and also inside a text that holds JSON. Most replacements keep the
    // type, so that they get past the reader. Anything but JSON is cut short.
    std::string Mutate(const std::string& text);

    Random random;
};
