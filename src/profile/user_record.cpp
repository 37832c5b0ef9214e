/*
 * Pairs every saved member of the profile with the text key it is stored under, by handing both to
 * a `FieldVisitor`. The record and its small entry types each list their members in a `Fields`
 * method, and the visitor decides what happens to them. The members are passed from non-const
 * methods, so a visitor can change them as well as look at them. The key texts are the saved
 * format: a member can be renamed freely, but a changed key no longer matches existing saves.
 */
#include "profile/user_record.h"

#include "engine/core/fields.h"

// Both lists share one index: `workList[2]` and `rewardList[2]` speak of the same mission, so they
// must be resized and reset together.
void UserMissionInfo::Fields(FieldVisitor& field) {
    field("workList", workList);
    field("rewardList", rewardList);
    field("refreshDate", refreshDate);
}

// The keys are positional and say nothing of their meaning, so the pairing here is all that tells
// the three numbers apart. Swapping two members would read an old save's `sub` as its `count`
// without any error. The members themselves come from `MoneyEntry`.
void AttendanceReward::Fields(FieldVisitor& field) {
    field("Item1", type);
    field("Item2", sub);
    field("Item3", count);
}

void AttendanceTimeClaim::Fields(FieldVisitor& field) {
    field("Item1", idx);
    field("Item2", date);
}

// The work lies in the member initialisers: each list or map is made on the heap by `Shared`, kept
// alive by `collections`, and bound to a reference member. `collections` must stay the first data
// member, because it has to exist before the first `Shared` call.
UserRecord::UserRecord() = default;

void UserRecord::Fields(FieldVisitor& field) {
    // A reference to a shared list, so a visitor that fills a copy of the record fills the
    // original's list too. Plain members such as `gold` below belong to each copy alone.
    field("iapList", iapList);
    field("gold", gold);
    field("gem", gem);
    field("paidGold", paidGold);
    field("paidGem", paidGem);
    field("totalSpendGold", totalSpendGold);
    field("totalSpendGem", totalSpendGem);
    field("totalSpendPaidGold", totalSpendPaidGold);
    field("totalSpendPaidGem", totalSpendPaidGem);
    field("stamina_pvp", stamina_pvp);
    field("stamina_GenTime_pvp", stamina_GenTime_pvp);
    field("stamina_AdsCount_pvp", stamina_AdsCount_pvp);
    field("stamina_AdsCount_GenTime_pvp", stamina_AdsCount_GenTime_pvp);
    field("stamina_pvp3", stamina_pvp3);
    field("stamina_GenTime_pvp3", stamina_GenTime_pvp3);
    field("stamina_AdsCount_pvp3", stamina_AdsCount_pvp3);
    field("stamina_AdsCount_GenTime_pvp3", stamina_AdsCount_GenTime_pvp3);
    field("team", team);
    field("multiTeam", multiTeam);
    field("matchTeams", matchTeams);
    field("userUnitInfos", userUnitInfos);
    field("costume", costume);
    field("stage", stage);
    field("collection", collection);
    field("attend7_List", attend7_List);
    field("attend7_idx", attend7_idx);
    field("attend7_RefreshDate", attend7_RefreshDate);
    field("attend28_idx", attend28_idx);
    field("attend28_RefreshDate", attend28_RefreshDate);
    field("isAttend7_Ad", isAttend7_Ad);
    field("isAttend28_Ad", isAttend28_Ad);
    field("addedAttenTimeList", addedAttenTimeList);
    field("lastCostumeAdDate", lastCostumeAdDate);
    field("missionList", missionList);
    field("challenge", challenge);
    field("challengeLastDate", challengeLastDate);
    field("extraScore", extraScore);
    field("leaderboardRewardRound", leaderboardRewardRound);
    field("nickName_Date", nickName_Date);
    field("gachaTimeReward_Gold_Date", gachaTimeReward_Gold_Date);
    field("gachaTimeReward_Ads_Date", gachaTimeReward_Ads_Date);
    field("gachaSpecialTimeReward_Ads_Date", gachaSpecialTimeReward_Ads_Date);
    field("adsTimeReward_Date", adsTimeReward_Date);
    field("lastSaveTime", lastSaveTime);
    field("reviewCount", reviewCount);
    field("weekStageRound", weekStageRound);
    field("weekStageCount", weekStageCount);
    field("user_id", user_id);
    field("install_date", install_date);
    field("install_version", install_version);
    field("total_ad_amount", total_ad_amount);
    field("total_ad_view_count", total_ad_view_count);
    field("first_purchase", first_purchase);
    field("last_purchase", last_purchase);
    field("pvpRank", pvpRank);
    field("isPvpEnter", isPvpEnter);
    field("isPvp3Enter", isPvp3Enter);
    field("refreshPvpEnterDate", refreshPvpEnterDate);
    field("pvp1MissionProgresDic", pvp1MissionProgresDic);
    field("pvp1MissionClaimsDic", pvp1MissionClaimsDic);
    field("pvp1MissionDateDic", pvp1MissionDateDic);
    field("pvp3MissionProgresDic", pvp3MissionProgresDic);
    field("pvp3MissionClaimsDic", pvp3MissionClaimsDic);
    field("pvp3MissionDateDic", pvp3MissionDateDic);
    field("lastUserMatch3vs3Date", lastUserMatch3vs3Date);
    field("addUserMatch3vs3Date", addUserMatch3vs3Date);
    // A new record starts with 5 of these, whereas the tickets below start at 0.
    field("userMatch3vs3Energy", userMatch3vs3Energy);
    field("userMatch5vs5Ticket", userMatch5vs5Ticket);
    field("userMatch7vs7Ticket", userMatch7vs7Ticket);
    field("userMatch9vs9Ticket", userMatch9vs9Ticket);
    field("lastSaveTimeUtc", lastSaveTimeUtc);
    field("saveCount", saveCount);
}
