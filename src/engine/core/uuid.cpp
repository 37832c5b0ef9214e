/*
 * Prints 128 random or given bits as a UUID, six of them overwritten by the version and variant
 * marks.
 */
#include "engine/core/uuid.h"

#include <cstring>

#include <fmt/core.h>

#include "engine/core/crypto.h"

std::string NewUuid() {
    uint64_t bits[2];
    std::memcpy(bits, SecureRandomBytes(sizeof bits).data(), sizeof bits);
    return UuidFromBits(bits[0], bits[1]);
}

std::string UuidFromBits(uint64_t high, uint64_t low) {
    const uint64_t version = 0x4000 | (high & 0x0FFF);
    // The top bits become 10, so the group starts with 8, 9, a or b.
    const uint64_t variant = 0x8000 | (low >> 48 & 0x3FFF);
    return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:012x}", high >> 32, high >> 16 & 0xFFFF, version, variant,
                       low & 0xFFFF'FFFF'FFFF);
}
