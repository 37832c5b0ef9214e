/*
 * Builds identifiers from the clock's ticks and two random draws, then turns the hexadecimal
 * letters into capitals.
 */
#include "profile/uuid.h"

#include "engine/core/uuid.h"
#include "engine/io/wall_clock.h"
#include "engine/scene/engine.h"

std::string UUID::M_Create_UUID() {
    const int64_t ticks = (Service<WallClock>().UtcNow() - DateTime::Earliest()).Ticks();
    // Drawn in its own statement, because `|` does not fix which operand is evaluated first and a
    // seeded run must repeat.
    const uint64_t upperHalf = SharedRandom().Next();
    std::string text = UuidFromBits(ticks, upperHalf << 32 | SharedRandom().Next());
    for (char& digit : text) {
        if (digit >= 'a' && digit <= 'f') digit += 'A' - 'a';
    }
    return text;
}

std::string UUID::CreateShortId() {
    const std::string text = M_Create_UUID();
    return text.substr(text.rfind('-') + 1);
}
