/*
 * Copies the global parameters out of MetaData, where meaning depends on position: MetaRow names
 * the row and a column number picks the value. Param reads one integer, Bundle builds goods from
 * three adjacent columns and Offer pairs two bundles. InitMetaData fills the meta_ members through
 * them, and the stamina getters then choose between the one-team and three-team sets.
 */
#include "data/data_manager.h"
#include "data/tables/meta_row.h"
#include "data/tables/table_format.h"

namespace {

// Column Param_`number` of a row.
int Param(int row, int number) {
    // Columns count from 1 but the array from 0, so a number of 0 would read before its start.
    return ParseTableInteger(DataManagerQD::GetTable<MetaData>().At(row).Param[number - 1]);
}

// Three columns from `first` on: kind, sub kind, count.
MoneyInfo Bundle(int row, int first = 1) {
    // With `first` at 4 this reads columns 4, 5 and 6, which is how an offer's gain follows its
    // price.
    return {MoneyKey{static_cast<eMoneyType>(Param(row, first)), Param(row, first + 1)}, Param(row, first + 2)};
}

MoneyOffer Offer(int row) { return {.price = Bundle(row, 1), .gain = Bundle(row, 4)}; }

int ByTeamCount(int teamCount, int oneTeam, int threeTeams) {
    if (teamCount == 3) return threeTeams;
    return teamCount == 1 ? oneTeam : 0;
}

}  // namespace

void DataManager::InitMetaData() {
    // The default members must go before the loop appends, or the list would hold six entries
    // instead of one for each position.
    meta_initMemberIdxList.clear();
    for (int slot = 1; slot <= kPositionCount; ++slot)
        meta_initMemberIdxList.push_back(Param(MetaRow::kStartingUnits, slot));
    for (int row = MetaRow::kGoldPacks; row < MetaRow::kGoldPacks + MetaRow::kGoldPackCount; ++row) {
        meta_shopList.push_back({.gold = Param(row, 1), .gemPrice = Param(row, 2)});
    }

    meta_gachaNormal1Info = Offer(MetaRow::kNormalDraw1);
    meta_gachaNormal10Info = Offer(MetaRow::kNormalDraw10);
    meta_gachaSpecial1Info = Offer(MetaRow::kSpecialDraw1);
    meta_gachaSpecial10Info = Offer(MetaRow::kSpecialDraw10);
    meta_gachaTimeReward_GoldInfo = Offer(MetaRow::kDailyGoldDraw);
    meta_gachaTimeReward_AdsInfo = Bundle(MetaRow::kDailyAdvertDraw);
    meta_gachaSpecialTimeReward_AdsInfo = Bundle(MetaRow::kDailyAdvertSpecialDraw);

    // Two windows share the row: columns 1 and 2 are the start and end of one, columns 3 and 4
    // those of the other.
    for (const int first : {1, 3}) {
        meta_challengeTime.push_back(
            {Param(MetaRow::kChallengeHotHours, first), Param(MetaRow::kChallengeHotHours, first + 1)});
    }
    for (int slot = 0; slot < MetaRow::kAdvertRewardCount; ++slot) {
        meta_adsTimeRewardInfo.push_back(Bundle(MetaRow::kAdvertRewards + slot));
    }
    const auto rollCurrency = static_cast<eMoneyType>(Param(MetaRow::kAbilityRollPrice, 1));
    // The list is indexed by locked slots, so column 2 is the price with none locked and column 4
    // the price with two. Column 1 holds the currency they share.
    for (const int column : {2, 3, 4}) {
        meta_unitAbilityPriceList.emplace_back(rollCurrency, Param(MetaRow::kAbilityRollPrice, column));
    }

    meta_review = Param(MetaRow::kReviewStage, 1);
    meta_adsInterstitial = Param(MetaRow::kInterstitialStage, 1);
    meta_unitStatusResetPrice = Param(MetaRow::kStatResetPrice, 1);
    meta_initCurrency = {Param(MetaRow::kStartingWallet, 1), Param(MetaRow::kStartingWallet, 2)};
    meta_pieceExchange = Param(MetaRow::kPieceExchange, 1);

    // The gem price sits in column 3 and the advert count in column 4, the reverse of the order in
    // which the members are declared.
    meta_pvpStaminaMax = Param(MetaRow::kLadderStamina, 1);
    meta_pvpStaminaGenerateMinute = Param(MetaRow::kLadderStamina, 2);
    meta_pvpStaminaGemPrice = Param(MetaRow::kLadderStamina, 3);
    meta_pvpStaminaAdsCount = Param(MetaRow::kLadderStamina, 4);
    meta_pvpStaminaMax3 = Param(MetaRow::kLadder3Stamina, 1);
    meta_pvpStaminaGenerateMinute3 = Param(MetaRow::kLadder3Stamina, 2);
    meta_pvpStaminaGemPrice3 = Param(MetaRow::kLadder3Stamina, 3);
    meta_pvpStaminaAdsCount3 = Param(MetaRow::kLadder3Stamina, 4);
}

int DataManager::GetMetaPvpStaminaMax(int teamCount) const {
    return ByTeamCount(teamCount, meta_pvpStaminaMax, meta_pvpStaminaMax3);
}

int DataManager::GetMetaPvpStaminaGenerateMinute(int teamCount) const {
    return ByTeamCount(teamCount, meta_pvpStaminaGenerateMinute, meta_pvpStaminaGenerateMinute3);
}

int DataManager::GetMetaPvpStaminaAdsCount(int teamCount) const {
    return ByTeamCount(teamCount, meta_pvpStaminaAdsCount, meta_pvpStaminaAdsCount3);
}

int DataManager::GetMetaPvpStaminaGemPrice(int teamCount) const {
    return ByTeamCount(teamCount, meta_pvpStaminaGemPrice, meta_pvpStaminaGemPrice3);
}
