// Identifiers for the profile and for analytics. They mix the clock with the run's random source,
// so that they differ between players and still repeat in a seeded run.
#pragma once

#include <string>

class UUID {
public:
    // Upper-case hexadecimal groups of 8-4-4-4-12 digits.
    static std::string M_Create_UUID();
    // The last group of a new one.
    static std::string CreateShortId();
};
