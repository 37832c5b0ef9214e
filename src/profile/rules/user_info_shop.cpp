// The gold shop, the unit draws, and everything that can be had once a calendar day.
#include "app/game_manager.h"
#include "data/data_manager.h"
#include "profile/date_text.h"
#include "profile/rules/advert_readiness.h"
#include "profile/rules/growing_list.h"
#include "profile/user_info.h"
#include "services/analytics/analytics_event_manager.h"

namespace {

// From this count on, GetGachaPrice takes the stored bulk offer instead of adding up single draws.
constexpr int kBulkDraws = 10;

// Time until the midnight after the last use. Used on Tuesday at 18:00, it gives 30 minutes at
// 23:30 and minus nine hours on Wednesday at 09:00.
TimeSpan CoolDown(const std::string& lastUse, DateTime now) { return NextMidnight(lastUse) - now; }

// Zero counts as open, so the next use is possible at midnight itself and need not wait 24 hours.
bool IsOpen(const std::string& lastUse, DateTime now) { return CoolDown(lastUse, now) <= TimeSpan(); }

// Only opens the advert and leaves the date alone. The matching callback writes the date, so
// starting an advert does not use up the day.
bool StartDailyAdvert(eAdsRewardType kind, const std::string& lastUse, DateTime now, bool isOnlyCheck) {
    if (!IsOpen(lastUse, now)) return false;
    if (!isOnlyCheck) GameManager::Instance().ShowRewardAd(kind);
    return true;
}

}  // namespace

// The goods are filled in before the price is tested, so the caller can show them even when the
// answer is false. An unknown slot throws.
bool UserInfo::BuyShop_Gold(int slot, MoneyInfo& goods, bool isOnlyCheck) {
    const DataManager::GoldPack& pack = DataManager::Instance().meta_shopList.at(slot);
    goods = MoneyInfo(eMoneyType::GOLD, pack.gold);
    if (GetGem() < pack.gemPrice) return false;
    if (isOnlyCheck) return true;

    AddGem(-pack.gemPrice, false);
    AddGold(pack.gold, false);
    return true;
}

std::optional<MoneyOffer> UserInfo::GetGachaPrice(eGachaType type, int count) {
    if (type != eGachaType::NORMAL && type != eGachaType::SPECIAL) return std::nullopt;
    const DataManager& data = DataManager::Instance();
    const bool isNormal = type == eGachaType::NORMAL;
    if (count >= kBulkDraws) return isNormal ? data.meta_gachaNormal10Info : data.meta_gachaSpecial10Info;

    const MoneyOffer& single = isNormal ? data.meta_gachaNormal1Info : data.meta_gachaSpecial1Info;
    MoneyOffer sum;
    // Price and gain grow together: three draws at 100 gems each cost 300 and give three times the
    // single gain. A count of zero leaves the offer as constructed.
    for (int draw = 0; draw < count; ++draw) sum = {sum.price + single.price, sum.gain + single.gain};
    return sum;
}

// Returns -1 when the type has no offer or its price holds no gems, which keeps that case apart
// from a price of 0.
int UserInfo::GetGachaPrice_Gem(eGachaType type, int count) {
    const std::optional<MoneyOffer> offer = GetGachaPrice(type, count);
    const MoneyEntry* gems = offer ? offer->price.Find(eMoneyType::GEM) : nullptr;
    return gems ? gems->count : -1;
}

std::optional<Reward> UserInfo::RunGacha(eGachaType type, int count, bool isOnlyCheck) {
    // Every type but NORMAL gets the special label here, but GetGachaPrice turns down the types
    // that are neither, so no draw is made under a wrong name. Ten normal draws are labelled
    // GachaNormal10.
    const std::string pool = type == eGachaType::NORMAL ? "GachaNormal" : "GachaSpecial";
    const AnalyticsReason reason("Gacha", pool + std::to_string(count));
    const std::optional<MoneyOffer> offer = GetGachaPrice(type, count);
    return offer ? RunGacha_Detail(*offer, isOnlyCheck) : std::nullopt;
}

std::optional<Reward> UserInfo::RunGacha_Detail(const MoneyOffer& offer, bool isOnlyCheck) {
    // Payment is tested before anything is granted, because nothing here takes the goods back and
    // the outcome of PayMoney is not looked at.
    if (!CanPay(offer.price)) return std::nullopt;
    if (isOnlyCheck) return Reward::Preview(offer.gain);

    Reward reward = Grant(offer.gain);
    PayMoney(offer.price);
    return reward;
}

TimeSpan UserInfo::RemainGachaTimeReward_Gold(DateTime now) const { return CoolDown(gachaTimeReward_Gold_Date, now); }

std::optional<MoneyList> UserInfo::RunGachaTimeReward_Gold(DateTime now, bool isOnlyCheck) {
    const MoneyOffer& offer = DataManager::Instance().meta_gachaTimeReward_GoldInfo;
    if (!CanPay(offer.price) || !IsOpen(gachaTimeReward_Gold_Date, now)) return std::nullopt;
    // An empty list means that the draw is possible, while no value means that it is refused.
    // Callers must test the optional, not the list.
    if (isOnlyCheck) return MoneyList{};

    const AnalyticsReason reason("Gacha", "GachaGold");
    gachaTimeReward_Gold_Date = now.ToString();
    // The optional can be read without a test because CanPay has already accepted this price and
    // no money has moved since. A change that spends money in between would break that.
    return RunGacha_Detail(offer, false)->granted;
}

TimeSpan UserInfo::RemainGachaTimeReward_Ads(DateTime now) const { return CoolDown(gachaTimeReward_Ads_Date, now); }

bool UserInfo::RunGachaTimeReward_Ads(DateTime now, bool isOnlyCheck) {
    return RequireRewardAd(isOnlyCheck) &&
           StartDailyAdvert(eAdsRewardType::GACHA_ADSTIMEREWARD, gachaTimeReward_Ads_Date, now, isOnlyCheck);
}

// Writing the date is what closes RunGachaTimeReward_Ads until the next midnight. The day is not
// tested again here.
MoneyList UserInfo::RunGachaTimeReward_Ads_Callback(DateTime now) {
    gachaTimeReward_Ads_Date = now.ToString();
    return AddMoney(DataManager::Instance().meta_gachaTimeReward_AdsInfo);
}

TimeSpan UserInfo::RemainGachaSpecialTimeReward_Ads(DateTime now) const {
    return CoolDown(gachaSpecialTimeReward_Ads_Date, now);
}

// Keeps its own date, so this advert and the one for the normal draw can both be had on the same
// day.
bool UserInfo::RunGachaSpecialTimeReward_Ads(DateTime now, bool isOnlyCheck) {
    return RequireRewardAd(isOnlyCheck) && StartDailyAdvert(eAdsRewardType::GACHA_SPECIAL_ADSTIMEREWARD,
                                                            gachaSpecialTimeReward_Ads_Date, now, isOnlyCheck);
}

MoneyList UserInfo::RunGachaSpecialTimeReward_Ads_Callback(DateTime now) {
    gachaSpecialTimeReward_Ads_Date = now.ToString();
    return AddMoney(DataManager::Instance().meta_gachaSpecialTimeReward_AdsInfo);
}

// All slots are created at once, so the reference handed out is not moved by a later call for
// another slot. A slot beyond the last throws.
const std::string& UserInfo::GetAdsTimeReward(int slot) {
    GrowTo(adsTimeReward_Date, kAdsTimeRewardSlots - 1);
    return adsTimeReward_Date.at(slot);
}

TimeSpan UserInfo::RemainAdsTimeReward(int slot, DateTime now) { return CoolDown(GetAdsTimeReward(slot), now); }

bool UserInfo::RunAdsTimeReward_Ads(int slot, DateTime now, bool isOnlyCheck) {
    // The kinds of advert are reached by counting up from ADSTIMEREWARD_1, so slot 2 is two values
    // further on. Those enumerators have to stay consecutive and in slot order.
    const auto kind = static_cast<eAdsRewardType>(static_cast<int>(eAdsRewardType::ADSTIMEREWARD_1) + slot);
    return StartDailyAdvert(kind, GetAdsTimeReward(slot), now, isOnlyCheck);
}

std::optional<Reward> UserInfo::RunAdsTimeReward_Callback(int slot, DateTime now) {
    // The day is tested again here, so a second callback on the same day grants nothing.
    if (!IsOpen(GetAdsTimeReward(slot), now)) return std::nullopt;
    Reward reward = Grant(DataManager::Instance().meta_adsTimeRewardInfo.at(slot));
    adsTimeReward_Date[slot] = now.ToString();
    return reward;
}

TimeSpan UserInfo::RemainNickName(DateTime now) const { return CoolDown(nickName_Date, now); }

// The first change, recognised by the empty date, needs no ready advert and goes through
// ShowRewardAd_Free. Later ones need a ready advert and are limited to one per calendar day.
bool UserInfo::RunNickName(DateTime now, bool isOnlyCheck) {
    GameManager& game = GameManager::Instance();
    const bool isFirstChange = nickName_Date.empty();
    if (isFirstChange) {
        if (!isOnlyCheck) game.ShowRewardAd_Free(eAdsRewardType::NICKNAME_CHANGE);
        return true;
    }
    return game.isRewardReady() && StartDailyAdvert(eAdsRewardType::NICKNAME_CHANGE, nickName_Date, now, isOnlyCheck);
}

void UserInfo::RunNickName_Callback(DateTime now) {
    if (IsOpen(nickName_Date, now)) nickName_Date = now.ToString();
}
