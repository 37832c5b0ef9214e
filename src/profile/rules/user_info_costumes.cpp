// The wardrobe: owning, buying and wearing costumes.
#include <algorithm>

#include "app/game_manager.h"
#include "data/data_manager.h"
#include "profile/rules/growing_list.h"
#include "profile/user_info.h"
#include "services/analytics/analytics_event_manager.h"

// Asking can lengthen the list, which is why this is not const. The padding is 0, so a costume
// never seen before counts as not owned.
bool UserInfo::GetCostumeOwned(int costumeIdx) { return GrowTo(costume, costumeIdx) > 0; }

void UserInfo::SetCostumeOwned(int costumeIdx, bool isOwned) { GrowTo(costume, costumeIdx) = isOwned ? 1 : 0; }

std::vector<const CostumeData*> UserInfo::GetCostumeOwnedList(eCostumeMainPartsType part, bool isOwned) {
    std::vector<const CostumeData*> rows;
    for (const auto& [idx, row] : DataManager::Instance().GetCostumeDataList_MainPart(part)) {
        if (GetCostumeOwned(idx) == isOwned) rows.push_back(row);
    }
    return rows;
}

// Null when the player owns every costume of the part, so callers must test for that or rule it
// out first.
const CostumeData* UserInfo::PickUnownedCostume(eCostumeMainPartsType part) {
    const std::vector<const CostumeData*> unowned = GetCostumeOwnedList(part, false);
    return unowned.empty() ? nullptr : SharedRandom().Pick(unowned);
}

bool UserInfo::BuyCostume(int costumeIdx, bool isOnlyCheck) {
    const CostumeData& row = DataManagerQD::GetTable<CostumeData>().At(costumeIdx);
    const MoneyInfo price(row.BuyMoneyType, row.BuyMoneyValue);
    // Ownership is tested before any payment, so the same costume cannot be bought twice.
    if (!CanPay(price) || GetCostumeOwned(costumeIdx)) return false;
    if (isOnlyCheck) return true;

    const AnalyticsReason reason("Costume");
    PayMoney(price);
    // The costume is added as goods, with its row as the id, and not marked as owned directly.
    AddMoney({eMoneyType::COSTUME, costumeIdx}, 1);
    return true;
}

bool UserInfo::EquipCostume(int unitIdx, int costumeIdx, bool isTakeOff) {
    using enum eCostumePartsType;
    UserUnitInfo& unit = Unit(unitIdx);
    const eCostumePartsType part = DataManagerQD::GetTable<CostumeData>().At(costumeIdx).Part();
    // The unit's base set can be worn without being owned.
    const bool isInBaseSet = std::ranges::count(unit.cosBaseInfo().GetCostume_IdxList(), costumeIdx) > 0;
    if (!GetCostumeOwned(costumeIdx) && !isInBaseSet) return false;

    // Gives a reference into the unit's own list, so assigning to it changes what is worn. `at`
    // throws when the list has no entry for the part.
    const auto worn = [&](eCostumePartsType on) -> int& { return unit.WornCostumes().at(static_cast<size_t>(on)); };
    constexpr int kNothing = WearingCostumeInfo::kNoCostume;
    if (isTakeOff) {
        // Hair can only be replaced, yet the call still succeeds. Other parts are cleared
        // whichever costume is on them.
        if (part != HAIR) worn(part) = kNothing;
        return true;
    }
    worn(part) = costumeIdx;
    // A one-piece excludes a separate top and bottom. Putting on a top removes the one-piece and
    // leaves the bottom bare until one is chosen.
    if (part == OUTFIT_TOP || part == OUTFIT_BOT) worn(OUTFIT_ONE) = kNothing;
    if (part == OUTFIT_ONE) worn(OUTFIT_TOP) = worn(OUTFIT_BOT) = kNothing;
    return true;
}

bool UserInfo::BuyShop_Costume(eCostumeMainPartsType part, bool isOnlyCheck) {
    GameManager& game = GameManager::Instance();
    // The test for an empty list also protects the line below, which uses the picked row without
    // testing for null.
    if (GetCostumeOwnedList(part, false).empty() || !game.isRewardReady()) return false;
    if (!isOnlyCheck) game.ShowRewardAd(eAdsRewardType::COSTUME, PickUnownedCostume(part)->idx);
    return true;
}

MoneyInfo UserInfo::BuyShop_Costume_Callback(eCostumeMainPartsType part) {
    const CostumeData* picked = PickUnownedCostume(part);
    // With nothing left to own, the answer is empty goods and nothing is granted.
    if (!picked) return {};
    return Grant(MoneyInfo({eMoneyType::COSTUME, picked->idx}, 1)).goods;
}
