// The parts of a figure that a costume can cover, and the groups in which the wardrobe lists them.
#pragma once

#include "engine/core/enum_names.h"

// Sorts the detailed parts that a costume covers into six wardrobe groups. MainPartOf is the link
// from the first enum to the second, and being constexpr it also works at compile time.
NAMED_ENUM(eCostumePartsType, HAIR, OUTFIT_TOP, OUTFIT_BOT, OUTFIT_ONE, ACC_SHOES, ACC_SOCKS, ACC_BRACE, ACC_KNEE,
           ACC_SLEEVE_L, ACC_SLEEVE_R, ACC_HAT, ACC_FACE, ACC_BACK, ACC_HAIR, ACC_NECK, ACC_HAND, ACC_EAR, Max);
inline constexpr int kCostumePartCount = ToInt(eCostumePartsType::Max);

NAMED_ENUM(eCostumeMainPartsType, MAIN_HAIR, MAIN_OUTFIT_TOP, MAIN_OUTFIT_BOT, MAIN_OUTFIT_ONE, MAIN_ACC_TOP,
           MAIN_ACC_BOT, Max);

constexpr eCostumeMainPartsType MainPartOf(eCostumePartsType part) {
    using enum eCostumeMainPartsType;
    switch (part) {
        case eCostumePartsType::HAIR:
        case eCostumePartsType::Max: return MAIN_HAIR;
        case eCostumePartsType::OUTFIT_TOP: return MAIN_OUTFIT_TOP;
        case eCostumePartsType::OUTFIT_BOT: return MAIN_OUTFIT_BOT;
        case eCostumePartsType::OUTFIT_ONE: return MAIN_OUTFIT_ONE;
        case eCostumePartsType::ACC_SHOES:
        case eCostumePartsType::ACC_SOCKS:
        case eCostumePartsType::ACC_KNEE: return MAIN_ACC_BOT;
        // The remaining accessories land here, ACC_HAIR and ACC_BRACE included. A part added to
        // the enum without a case of its own would join them unnoticed.
        default: return MAIN_ACC_TOP;
    }
}
