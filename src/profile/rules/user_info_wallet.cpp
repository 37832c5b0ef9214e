// Gold and gems, paying prices, and the one door through which all goods are granted.
#include <algorithm>
#include <limits>
#include <numeric>

#include "data/data_manager.h"
#include "engine/core/text_format.h"
#include "profile/rules/capped_sum.h"
#include "profile/rules/growing_list.h"
#include "profile/rules/profile_events.h"
#include "profile/user_info.h"

namespace {

constexpr int kAdsShopRandomGold = 100;

// Refers to the profile's own fields, so even a const Balance writes straight into the profile and
// must not outlive it.
struct Balance {
    int& amount;
    int& totalSpent;
    const char* category;

    void Gain(int value) const {
        AddCapped(amount, value);
        ReportMoney(category, value, amount);
    }
};

// The free balance pays what it can; the paid one takes the rest, even below zero.
void Spend(const Balance& free, const Balance& paid, int price) {
    // A price of 150 against 100 free and 80 paid takes 100 and 50, leaving 0 and 30.
    const int fromFree = std::min(price, free.amount);
    const int fromPaid = price - fromFree;
    free.amount -= fromFree;
    AddCapped(free.totalSpent, fromFree);
    AddCapped(paid.amount, -fromPaid);
    AddCapped(paid.totalSpent, fromPaid);
    ReportMoney(free.category, -fromFree, free.amount);
    ReportMoney(paid.category, -fromPaid, paid.amount);
}

// The flag matters only to a gain; a spend draws on both balances. A value of 0 changes and
// reports nothing.
void Change(const Balance& free, const Balance& paid, int addValue, bool isPaid) {
    if (addValue > 0) (isPaid ? paid : free).Gain(addValue);
    if (addValue < 0) Spend(free, paid, -addValue);
}

void Append(MoneyList& list, const MoneyList& more) { list.insert(list.end(), more.begin(), more.end()); }

MoneyList GrantPieces(UserInfo& profile, UserUnitInfo& unit, int count) {
    // Pieces of a unit not yet owned become the unit itself, once, whatever the count.
    if (!unit.isOwned) return profile.AddMoney({eMoneyType::UNIT, unit.idx}, 1);

    MoneyList granted = {MoneyInfo({eMoneyType::UNIT_PIECE, unit.idx}, count)};
    const int before = unit.piece;
    AddCapped(unit.piece, count);
    // At 95 of 100 pieces, a grant of 10 fills up to 100 and pays gold for the other 5. The answer
    // then lists all 10 pieces and the gold, while the report shows the 5 kept.
    if (const int excess = unit.piece - unit.maxPiece(); excess > 0) {
        unit.piece -= excess;
        Append(granted, profile.AddMoney(eMoneyType::GOLD, excess * DataManager::Instance().meta_pieceExchange));
    }
    ReportUnitPieces(unit.unitData(), unit.piece - before, unit.piece);
    return granted;
}

// Each pick is marked owned before the next, so one call grants no costume twice. It stops early,
// with nothing in exchange, once none is left to pick.
MoneyList GrantRandomCostumes(UserInfo& profile, int count) {
    MoneyInfo picked;
    for (int pick = 0; pick < count; ++pick) {
        const CostumeData* costume = profile.PickUnownedCostume(eCostumeMainPartsType::Max);
        if (!costume) break;
        const MoneyKey key{eMoneyType::COSTUME, costume->idx};
        profile.AddMoney(key, 1);
        picked.AddMoney(key, 1);
    }
    return picked.GetValueDic().empty() ? MoneyList{} : MoneyList{picked};
}

}  // namespace

void UserInfo::AddGold(int addValue, bool isPaid) {
    Change({gold, totalSpendGold, "FreeGold"}, {paidGold, totalSpendPaidGold, "PaidGold"}, addValue, isPaid);
}

void UserInfo::AddGem(int addValue, bool isPaid) {
    Change({gem, totalSpendGem, "FreeGem"}, {paidGem, totalSpendPaidGem, "PaidGem"}, addValue, isPaid);
}

MoneyList UserInfo::AddMoney(const MoneyInfo& money) {
    MoneyList granted;
    for (const MoneyEntry& entry : money.GetValueDic()) Append(granted, GrantEntry(entry));
    return granted;
}

MoneyList UserInfo::AddMoneyList(const MoneyList& list) {
    MoneyList granted;
    for (const MoneyInfo& money : list) Append(granted, AddMoney(money));
    return granted;
}

// Tickets and random goods lead back into AddMoney, so the answer lists what the player finally
// received, not the ticket. Gold and gems granted here go to the free balance.
MoneyList UserInfo::GrantEntry(const MoneyEntry& entry) {
    const MoneyInfo asGiven(entry.Key(), entry.count);
    switch (entry.type) {
        case eMoneyType::GOLD: AddGold(entry.count, false); return {asGiven};
        case eMoneyType::GEM: AddGem(entry.count, false); return {asGiven};
        case eMoneyType::TICKET:
            return AddMoneyList(
                DataManager::Instance().GetGachaData_MoneyInfo(static_cast<eGachaType>(entry.sub), entry.count));
        case eMoneyType::COSTUME: {
            const CostumeData& row = DataManagerQD::GetTable<CostumeData>().At(entry.sub);
            SetCostumeOwned(entry.sub, true);
            ReportCostume(row);
            return {asGiven};
        }
        case eMoneyType::UNIT_PIECE: return GrantPieces(*this, Unit(entry.sub), entry.count);
        case eMoneyType::UNIT:
            Unit(entry.sub).isOwned = true;
            ReportUnit(Unit(entry.sub).unitData());
            return {asGiven};
        case eMoneyType::CUSTUME_TICKET: return GrantRandomCostumes(*this, entry.count);
        // A fixed amount, whatever the entry's count.
        case eMoneyType::ADSSHOP_RANDOM: return AddMoney(eMoneyType::GOLD, kAdsShopRandomGold);
        default: return {};  // Stamina and league goods change only through their own rules.
    }
}

// The scarcest currency decides: 1000 gold and 50 gems pay a price of 300 gold and 20 gems twice,
// since 1000 / 300 is 3 and 50 / 20 is 2. A price without entries answers the largest int and so
// counts as payable.
int UserInfo::PayOfCountMoney(const MoneyInfo& price) const {
    int times = std::numeric_limits<int>::max();
    for (const MoneyEntry& entry : price.GetValueDic()) {
        if (entry.count == 0 || (entry.type != eMoneyType::GOLD && entry.type != eMoneyType::GEM)) return 0;
        if (times <= 0) break;
        times = std::min(times, (entry.type == eMoneyType::GOLD ? GetGold() : GetGem()) / entry.count);
    }
    return times;
}

bool UserInfo::PayMoney(const MoneyInfo& price) {
    // The whole price is checked before any entry is taken, so a refusal leaves both balances
    // untouched.
    if (!CanPay(price)) return false;
    for (const MoneyEntry& entry : price.GetValueDic()) {
        if (entry.type == eMoneyType::GEM) {
            AddGem(-entry.count, false);
        } else {
            // CanPay has ruled out other kinds, so this entry is gold.
            AddGold(-entry.count, false);
        }
    }
    return true;
}

// The lookup may lengthen iapList, so reading a count can change the profile.
int UserInfo::GetInappCount(int product) { return GrowTo(iapList, product); }

std::string UserInfo::total_purchase_amount() const { return FormatNumber(GetCurrencyData().iapTotal); }

// Counts purchases of every product, even one that GetCurrencyData skips because the table lacks
// it.
std::string UserInfo::total_purchase_count() const {
    return std::to_string(std::accumulate(iapList.begin(), iapList.end(), 0));
}

CurrencyData UserInfo::GetCurrencyData() const {
    CurrencyData wallet;
    for (int position = 0; position < std::ssize(iapList); ++position) {
        const InappData* product = DataManagerQD::GetTable<InappData>().Find(position);
        if (!product || iapList[position] <= 0) continue;
        wallet.package[product->ProductId] = iapList[position];
        wallet.iapTotal += static_cast<float>(iapList[position]) * product->Price;
    }
    wallet.gold = GetGold();
    wallet.gem = GetGem();
    // The record keeps free and paid spending apart; the two are joined only here.
    wallet.totalSpendGold = totalSpendGold + totalSpendPaidGold;
    wallet.totalSpendGem = totalSpendGem + totalSpendPaidGem;
    return wallet;
}
