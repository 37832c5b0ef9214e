/*
 * Turns costume cells, foot types and hand names into the rig's slot and attachment names, and a
 * figure's height into a head scale.
 */
#include "data/tables/costume_fit.h"

#include "data/tables/costume_rows.h"
#include "engine/core/error.h"
#include "engine/core/math.h"
#include "engine/core/strings.h"

std::vector<AttachmentInfo> AttachmentsOf(const CostumeData& costume) {
    std::vector<AttachmentInfo> pairs;
    for (const std::string& cell : costume.attach) {
        // Only the text "null" marks an unused cell; an empty one goes on to the form check and
        // throws.
        if (cell == kNone) continue;
        const std::vector<std::string_view> halves = Split(cell, '#');
        if (halves.size() != 2) throw Error("\"{}\" is not of the form slot#name", cell);
        pairs.push_back({std::string(halves[0]), std::string(halves[1])});
    }
    return pairs;
}

std::string_view SockSuffix(const CostumeData& socks, int footType) {
    if (socks.isOnlySocks == 1) return "";
    // The suffix counts one above the foot type: 0 gives "(foottype_1)", 1 gives "(foottype_2)".
    return footType == 1 ? "(foottype_2)" : "(foottype_1)";
}

std::array<SlotFilling, 2> FeetFor(int footType) {
    if (footType != 0) return {{{"foot_l", "foot_l_heel"}, {"foot_r", "foot_r_heel"}}};
    return {{{"foot_l", "foot_l"}, {"foot_r", "foot_r"}}};
}

std::string FitToHand(std::string_view brace, std::string_view hand) {
    // The test for an empty hand also keeps `size() - 1` from wrapping round.
    return hand.empty() ? "" : ReplaceAll(brace, "{n}", hand.substr(hand.size() - 1));
}

float HeadScale(float height) {
    constexpr float kShortest = 1.55f;
    constexpr float kTallest = 2.1f;
    constexpr float kLargestHead = 1.2f;
    // Halfway between the two heights, at 1.825, the scale is 1.1.
    return Mix(kLargestHead, 1.0f, InverseLerp(kShortest, kTallest, height));
}
