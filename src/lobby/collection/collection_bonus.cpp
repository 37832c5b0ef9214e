/*
 * Turns collection rows into bonuses, adds up the claimed ones by position and kind, and formats a
 * bonus for display.
 */
#include "lobby/collection/collection_bonus.h"

#include <map>

#include "data/data_manager_qd.h"
#include "data/gstring.h"
#include "engine/core/text_format.h"
#include "profile/user_info.h"

namespace {

// A position missing from this list would drop out of the summary, whatever its sum.
constexpr ePositionType kSummaryOrder[] = {ePositionType::Max, ePositionType::WS, ePositionType::MB, ePositionType::S};

}  // namespace

CollectionBonus CollectionBonus::Of(const CollectionData& collection) {
    const auto& row = DataManagerQD::GetTable<CollectionStatusData>().At(collection.CollectionStatusIdx);
    return {row.PositionType, row.StatusType, row.StatusValue};
}

std::vector<CollectionBonus> CollectionBonus::Claimed(UserInfo& profile) {
    std::map<ePositionType, std::map<eStatusAndAiRateType, float>> sums;
    for (const CollectionData& collection : DataManagerQD::GetTable<CollectionData>()) {
        const CollectionBonus bonus = Of(collection);
        // Two claimed team collections worth 5 and 3 of one kind merge into a single 8. Adding in
        // table order gives the same float for the same claims, which matters because bonuses are
        // compared with an exact ==.
        if (profile.GetCollection(collection.idx)) sums[bonus.position][bonus.kind] += bonus.value;
    }
    std::vector<CollectionBonus> summary;
    for (const ePositionType position : kSummaryOrder) {
        for (const auto& [kind, sum] : sums[position]) {
            if (sum > 0) summary.push_back({position, kind, sum});
        }
    }
    return summary;
}

std::string CollectionBonus::Text() const {
    // Kinds up to STATUS_SPD are plain amounts and those after it are fractions, so a rate of 0.05
    // reads as +5%. A new kind must therefore go on the right side of STATUS_SPD in the enum.
    const bool isStat = kind <= eStatusAndAiRateType::STATUS_SPD;
    return GString::Get(NameOf(kind)) + "  +" + (isStat ? FormatNumber(value) : FormatNumber(value * 100, "F0") + "%");
}
