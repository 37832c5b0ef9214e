/*
 * Turns team snapshots into JSON and back, through the same field lists both ways. `Parse` reads
 * the text, counts the units and checks them one by one. A failure at any of these steps is thrown
 * to a single catch, which logs it and answers nothing, so a caller never sees a half-checked
 * team.
 */
#include "profile/pvp_info.h"

#include "data/data_manager.h"
#include "engine/core/error.h"
#include "engine/core/fields.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "profile/stored_text.h"
#include "profile/user_unit_info.h"

namespace {

// A match looks each stat up in its range table.
bool AreStatsInRange(const std::vector<int>& stats) {
    // The entries stand in the order attack, defense, jump, speed. One value without a row is
    // enough to refuse the unit.
    DataManager& data = DataManager::Instance();
    return data.GetStatAttackData(stats[0]) && data.GetStatDefenseData(stats[1]) && data.GetStatJumpData(stats[2]) &&
           data.GetStatSpeedData(stats[3]);
}

void Check(const PvpUnitInfo& unit) {
    if (!DataManagerQD::GetTable<UnitData>().Has(unit.unitIdx)) throw Error("there is no unit {}", unit.unitIdx);
    if (unit.grade < eGrade::D || unit.grade > eGrade::SSS) throw Error("unit {} has no valid grade", unit.unitIdx);
    // The count is tested first, because `AreStatsInRange` reads entries 0 to 3 without a bounds
    // check.
    if (unit.status.size() != kStatusCount || !AreStatsInRange(unit.status)) {
        throw Error("unit {} has no valid stats", unit.unitIdx);
    }
    if (unit.rate.size() != kAiRateCount) throw Error("unit {} has no valid rates", unit.unitIdx);
    if (!WearingCostumeInfo::IsValidIdxList(unit.costume)) throw Error("unit {} has no valid costume", unit.unitIdx);
}

}  // namespace

void PvpUnitInfo::Fields(FieldVisitor& field) {
    field("unitIdx", unitIdx);
    field("grade", grade);
    field("costume", costume);
    field("status", status);
    field("rate", rate);
    field("power", power);
}

void PvpInfo::Fields(FieldVisitor& field) {
    field("rank", rank);
    field("name", name);
    field("nation", nation);
    field("power", power);
    field("unitInfos", unitInfos);
}

std::optional<PvpInfo> PvpInfo::Parse(std::string_view json, int teamCount) {
    if (HoldsNoRecord(json)) return std::nullopt;
    try {
        auto snapshot = FromJson<PvpInfo>(json);
        // At three units a team, two teams need at least 6. Extra units are accepted, but they
        // must pass the same check.
        if (std::ssize(snapshot.unitInfos) < teamCount * kPositionCount) {
            throw Error("{} units are too few for {} teams", snapshot.unitInfos.size(), teamCount);
        }
        for (PvpUnitInfo& unit : snapshot.unitInfos) {
            // Comes before the costume step, which builds a `UserUnitInfo` from the index and so
            // needs one that names a row.
            Check(unit);
            if (unit.costume.empty()) unit.costume = UserUnitInfo(unit.unitIdx).WornCostumes();
        }
        return snapshot;
    } catch (const std::exception& error) {
        Log::Warning("Ignoring a team snapshot: {}", error.what());
        return std::nullopt;
    }
}

std::string PvpInfo::Serialize() const { return ToJson(*this); }
