// The roster, and improving a unit: grades, stats and abilities.
#include <algorithm>

#include <fmt/core.h>

#include "data/data_manager.h"
#include "engine/core/error.h"
#include "profile/rules/growing_list.h"
#include "profile/user_info.h"
#include "services/analytics/analytics_event_manager.h"
#include "services/remote_config/remote_config_manager.h"

namespace {

constexpr int kAbilitySlots = 3;

std::string NameAndGrade(const UserUnitInfo& unit) {
    return fmt::format("{}_{}", unit.unitData().Name, NameOf(unit.grade));
}

// Reads the slots by position, so the ability list must already hold kAbilitySlots entries;
// ResetAbility calls this only after filling them.
std::string NameAndAbilityGrades(const UserUnitInfo& unit) {
    std::string text = NameAndGrade(unit);
    for (int slot = 0; slot < kAbilitySlots; ++slot)
        text += fmt::format("_{}", NameOf(unit.ability[slot].data().Grade));
    return text;
}

}  // namespace

// Starts at the current size, so existing records keep their progress and new ones line up with
// their table rows: with 30 records and 32 rows, only 30 and 31 are added.
void UserInfo::InitUnitInfo() {
    const auto& units = DataManagerQD::GetTable<UnitData>();
    for (int idx = static_cast<int>(userUnitInfos.size()); idx < units.Count(); ++idx) {
        userUnitInfos.emplace_back(idx).SetGrade(units.At(idx).Grade);
    }
    for (const int idx : DataManager::Instance().meta_initMemberIdxList) userUnitInfos.at(idx).isOwned = true;
}

// An index past the end first lets InitUnitInfo fill the list, so a new profile gets its records
// on first use; an index beyond the table still gives null.
UserUnitInfo* UserInfo::GetUnitInfo(int idx) {
    if (idx < 0) return nullptr;
    if (idx >= std::ssize(userUnitInfos)) InitUnitInfo();
    return idx < std::ssize(userUnitInfos) ? &userUnitInfos[idx] : nullptr;
}

void UserInfo::SetUnitInfo(int idx, UserUnitInfo unit) {
    if (UserUnitInfo* record = GetUnitInfo(idx)) *record = std::move(unit);
}

UserUnitInfo& UserInfo::Unit(int idx) {
    UserUnitInfo* unit = GetUnitInfo(idx);
    if (!unit) throw Error("There is no unit {}", idx);
    return *unit;
}

bool UserInfo::UnitInfo_GradeUp(int idx, bool isOnlyCheck) {
    UserUnitInfo& unit = Unit(idx);
    if (!unit.isOwned || unit.grade >= eGrade::SSS) return false;
    // Taken before the grade changes, so the payment below follows the row of the old grade.
    const UnitGradeData& price = unit.gradeData();
    if (GetGold() < price.Gradeup_cost || unit.piece < price.Piece) return false;
    if (isOnlyCheck) return true;

    // Raising the grade first puts the new grade in the analytics name.
    unit.SetGrade(static_cast<eGrade>(static_cast<int>(unit.grade) + 1));
    const AnalyticsReason reason("Classup", NameAndGrade(unit));
    AddGold(-price.Gradeup_cost, false);
    // A negative count takes pieces through the grant path. GrantPieces answers an unowned unit by
    // granting it, so the ownership check above has to come first.
    AddMoney({eMoneyType::UNIT_PIECE, idx}, -price.Piece);
    return true;
}

int UserInfo::UnitInfo_StatUp_Cost(int idx, const std::vector<int>& targetStatus) {
    constexpr int kNotAllowed = -1;
    const UserUnitInfo& unit = Unit(idx);
    const UnitGradeData& grade = unit.gradeData();
    const auto isAllowed = [&](int value) {
        return value >= grade.Stat_basic && value <= grade.Stat_max && value % UserUnitInfo::kStatStep == 0;
    };
    if (targetStatus.size() != kStatusCount || !std::ranges::all_of(targetStatus, isAllowed)) return kNotAllowed;

    const int from = unit.GetStatUpLevel();
    const int to = unit.GetStatUpLevel(targetStatus);
    // With a Stat_add_cost of 100, going from level 2 to 4 costs 7 * 100 / 2 * 2 = 700, that is
    // 300 + 400. A lower total passes this test but gives a negative cost, which UnitInfo_StatUp
    // refuses.
    if (to == from || to > grade.Stat_max_level) return kNotAllowed;
    // Level k costs k steps. The average price is rounded down before it is multiplied.
    return (from + to + 1) * grade.Stat_add_cost / 2 * (to - from);
}

bool UserInfo::UnitInfo_StatUp(int idx, const std::vector<int>& targetStatus, bool isOnlyCheck) {
    UserUnitInfo& unit = Unit(idx);
    const int cost = UnitInfo_StatUp_Cost(idx, targetStatus);
    if (cost < 0 || GetGold() < cost || !unit.isOwned) return false;
    if (isOnlyCheck) return true;

    const AnalyticsReason reason("Upgrade", NameAndGrade(unit));
    AddGold(-cost, false);
    unit.status = targetStatus;
    return true;
}

bool UserInfo::UnitInfo_StatReset(int idx, bool isOnlyCheck) {
    UserUnitInfo& unit = Unit(idx);
    const int price = DataManager::Instance().meta_unitStatusResetPrice;
    if (unit.GetStatUpLevel() == 0 || GetGold() < price) return false;
    if (isOnlyCheck) return true;

    const AnalyticsReason reason("Reset", NameAndGrade(unit));
    AddGold(-price, false);
    // Setting the same grade again is what puts the stats back; nothing else here writes them.
    unit.SetGrade(unit.grade);
    return true;
}

std::vector<const UnitAbilityData*> UserInfo::GetAbilityList(int unitIdx) {
    std::vector<const UnitAbilityData*> rows;
    for (const AbilitySlot& slot : Unit(unitIdx).ability) rows.push_back(&slot.data());
    return rows;
}

std::optional<MoneyInfo> UserInfo::GetAbilityResetPrice(int unitIdx) {
    const std::vector<AbilitySlot>& slots = Unit(unitIdx).ability;
    if (slots.empty()) return MoneyInfo(eMoneyType::GOLD, 0);
    const MoneyList& prices = DataManager::Instance().meta_unitAbilityPriceList;
    // The number of locked slots is the position in the price list: none locked reads prices[0],
    // two read prices[2]. With three prices, three locked slots give no price.
    const auto locked = std::ranges::count(slots, true, &AbilitySlot::isLocked);
    if (locked >= std::ssize(prices)) return std::nullopt;
    return prices[locked];
}

bool UserInfo::ResetAbility(int unitIdx, bool isOnlyCheck) {
    UserUnitInfo& unit = Unit(unitIdx);
    // Read before the slots are filled, because only an empty list is priced at 0 gold.
    const std::optional<MoneyInfo> price = GetAbilityResetPrice(unitIdx);
    const bool isFirstRoll = unit.ability.empty();
    // CanPay refuses an amount of 0, so the free first roll has to bypass it.
    if (!price || !(isFirstRoll || CanPay(*price)) || !unit.isOwned) return false;
    if (isOnlyCheck) return true;

    const std::vector<int> drawn = DataManager::Instance().RunUnitAbility(unit.positionType(), kAbilitySlots);
    for (int index = 0; index < kAbilitySlots; ++index) {
        AbilitySlot& slot = GrowTo(unit.ability, index);
        if (!slot.isLocked) slot.idx = drawn[index];
    }
    const AnalyticsReason reason("Dice", NameAndAbilityGrades(unit));
    PayMoney(*price);
    return true;
}

eGrade UserInfo::MatchRank() const {
    eGrade best = eGrade::D;
    for (const UserUnitInfo& unit : userUnitInfos) {
        if (unit.isOwned && unit.grade != eGrade::Max) best = std::max(best, unit.grade);
    }

    eGrade rank = eGrade::D;
    if (const auto& config = RemoteConfigManager::Instance().userMatchConfig) {
        for (const std::string& name : config->Rooms) {
            // An unknown name becomes Max, above the owned grades counted here, so its room is
            // passed over.
            const eGrade room = EnumNamed<eGrade>(name).value_or(eGrade::Max);
            // The last room that fits wins, not the highest, so the list must run upward: with a
            // best grade of SSS, the order SSS, D would answer D.
            if (room <= best) rank = room;
        }
    }
    return rank;
}
