// Random (version 4) UUIDs as lower-case text in groups of 8-4-4-4-12 digits.
#pragma once

#include <cstdint>
#include <string>

// From the system's secure random source.
std::string NewUuid();

// From 128 random bits of the caller's, for identifiers that must follow a seed.
std::string UuidFromBits(uint64_t high, uint64_t low);
