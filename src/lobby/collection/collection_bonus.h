// What claimed collections add to a stat or an AI rate, and how the player reads it.
#pragma once

#include <string>
#include <vector>

#include "data/enums/position_type.h"
#include "data/enums/status_type.h"

class UserInfo;
struct CollectionData;

struct CollectionBonus {
    static CollectionBonus Of(const CollectionData& collection);
    // One sum for each position and kind that has any: the team's first, then by position, then by kind.
    static std::vector<CollectionBonus> Claimed(UserInfo& profile);

    // Such as "Attack  +5" or "Block rate  +5%".
    std::string Text() const;
    bool operator==(const CollectionBonus&) const = default;

    ePositionType position = ePositionType::Max;  // `Max` is the whole team
    eStatusAndAiRateType kind = eStatusAndAiRateType::Max;
    float value = 0;
};
