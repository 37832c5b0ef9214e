// A team snapshot: what a side brings into a ladder or league match, frozen with all bonuses applied.
// It travels as JSON to the game server and to opponents, so whatever comes back is checked in `Parse`.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/enums/grade.h"

class FieldVisitor;

struct PvpUnitInfo {
    void Fields(FieldVisitor& field);
    bool operator==(const PvpUnitInfo&) const = default;

    int unitIdx = 0;
    eGrade grade = eGrade::D;
    std::vector<int> costume;  // `CostumeData` rows by part, -1 for none
    std::vector<int> status;   // by eStatusType
    std::vector<float> rate;   // by eAiRateType
    int power = 0;
};

struct PvpInfo {
    using PvpUnitInfo = ::PvpUnitInfo;

    // Reads another player's snapshot for a mode that fields `teamCount` teams. Answers nothing, with a warning, unless
    // every list is complete and every index names a row. An empty text and "null" are nothing without a warning.
    // A unit that was never dressed comes back in its base set.
    static std::optional<PvpInfo> Parse(std::string_view json, int teamCount);
    std::string Serialize() const;

    void Fields(FieldVisitor& field);
    bool operator==(const PvpInfo&) const = default;

    int rank = 0;
    std::string name;
    std::string nation;
    int power = 0;
    std::vector<PvpUnitInfo> unitInfos;  // three a team, by position
};
