// One unit of the player's roster: its grade, pieces, stats, look and rolled abilities,
// and the values that follow from them and from the unit's table rows.
#pragma once

#include <string>
#include <vector>

#include "data/enums/grade.h"
#include "data/enums/position_type.h"
#include "data/enums/status_type.h"
#include "profile/wearing_costume_info.h"

class FieldVisitor;
struct PvpUnitInfo;
struct UnitAbilityData;
struct UnitData;
struct UnitGradeData;

struct AbilitySlot {
    const UnitAbilityData& data() const;

    void Fields(FieldVisitor& field);
    bool operator==(const AbilitySlot&) const = default;

    int idx = 0;            // the `UnitAbilityData` row
    bool isLocked = false;  // survives a re-roll
};

struct UserUnitInfo {
    // Stats are bought in steps of this size; each step is one stat level.
    static constexpr int kStatStep = 5;

    UserUnitInfo() = default;
    explicit UserUnitInfo(int idx) : idx(idx) {}

    int Stat(eStatusType type) const { return status.at(static_cast<size_t>(type)); }
    void SetStat(eStatusType type, int value) { status.at(static_cast<size_t>(type)) = value; }
    int atk() const { return Stat(eStatusType::ATK); }
    int def() const { return Stat(eStatusType::DEF); }
    int jmp() const { return Stat(eStatusType::JMP); }
    int spd() const { return Stat(eStatusType::SPD); }

    const UnitData& unitData() const;
    // The row of the current grade, which must be set.
    const UnitGradeData& gradeData() const;
    ePositionType positionType() const;
    eGrade originGrade() const;
    int skill() const;
    // In the current language.
    std::string name() const;
    int power() const;
    // The pieces that all remaining grades can use; any more are exchanged for gold.
    int maxPiece() const;

    // Also puts all four stats back to the grade's base.
    void SetGrade(eGrade newGrade);
    // The stat levels bought, and those still to be had at this grade, for the unit's own stats or for `stats`.
    int GetStatUpLevel() const { return GetStatUpLevel(status); }
    int GetStatUpLevel(const std::vector<int>& stats) const;
    int GetRemainStatUpLevel() const { return GetRemainStatUpLevel(status); }
    int GetRemainStatUpLevel(const std::vector<int>& stats) const;

    WearingCostumeInfo cosBaseInfo() const;
    // What the unit wears. One that was never dressed puts on its base set first.
    WearingCostumeInfo cosInfo();
    void SetCosInfo(const WearingCostumeInfo& set);
    // The same as costume rows by part.
    std::vector<int>& WornCostumes();

    // Stands for an opponent's unit.
    void Mapped(const PvpUnitInfo& unit);

    void Fields(FieldVisitor& field);
    bool operator==(const UserUnitInfo&) const = default;

    int idx = 0;  // the `UnitData` row
    bool isOwned = false;
    eGrade grade = eGrade::Max;
    int piece = 0;
    std::vector<int> status = std::vector<int>(kStatusCount);
    std::vector<int> costume;  // `CostumeData` rows by part, -1 for none; empty until first dressed
    std::vector<AbilitySlot> ability;
};
