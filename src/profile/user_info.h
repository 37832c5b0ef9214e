// The player's profile: the saved record and every economy rule that changes it, a file in rules/ for each topic.
// With `isOnlyCheck` an operation only answers whether it would succeed. `now` is always the game clock.
// Unless a comment says otherwise, nothing here saves: the caller does, once the whole change is made.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/enums/gacha_type.h"
#include "data/enums/mission_type.h"
#include "data/money_info.h"
#include "engine/core/date_time.h"
#include "profile/currency_data.h"
#include "profile/pvp_info.h"
#include "profile/user_record.h"

struct CostumeData;
struct StageData;
struct UnitAbilityData;

// A reward that can be had, and what it turned into once granted (a ticket becomes its draws).
struct Reward {
    static Reward Preview(const MoneyInfo& goods) { return {goods, std::nullopt}; }

    MoneyInfo goods;
    std::optional<MoneyList> granted;  // nothing when only checking
};

enum class StaminaPurchase {
    NoRefillLeft = -3,
    PoolFull = -2,
    CannotPay = -1,  // no advert is ready, or gems are short
    Ok = 1,
};

// Where a unit stands in the ladder or league teams; (-1, -1) when nowhere.
struct TeamSlot {
    int team = -1;
    int slot = -1;

    bool operator==(const TeamSlot&) const = default;
};

class UserInfo : public UserRecord {
public:
    using UserUnitInfo = ::UserUnitInfo;
    using UserMissionInfo = ::UserMissionInfo;

    static constexpr int kNoUnit = -1;
    static constexpr int kAdsTimeRewardSlots = 6;
    static constexpr int kChallengeLevels = 5;

    // A new player's profile.
    UserInfo();
    // A new profile overwritten with the members that the text has; null for an empty text or "null".
    // Throws when the text is not JSON, is wrongly typed or does not fit the tables.
    static std::unique_ptr<UserInfo> Parse(std::string_view json);
    std::string Serialize() const;

    // Shallow: the copy shares every list, map and unit record with this profile.
    std::unique_ptr<UserInfo> Memberwise() const;
    std::unique_ptr<UserInfo> Clone() const { return Memberwise(); }

    const std::string& GetLastSaveTime() const { return lastSaveTime; }
    void SetLastSaveTime(std::string date) { lastSaveTime = std::move(date); }
    // Sets `lastSaveTime` and `lastSaveTimeUtc`, both of the game clock, and counts the save.
    void StampSaveTime(DateTime local, DateTime utc);
    // Which of two copies was saved later: by their save counts when both carry one; for equal or missing counts by
    // their moments in UTC when both carry one, otherwise by their local times, where a text that holds no date
    // counts as the earliest time.
    static std::weak_ordering CompareSaveTimes(const UserInfo& a, const UserInfo& b);
    // Names a member that holds what no play leads to, such as a debt or a save after `now` on any clock;
    // empty when there is none.
    std::string FindUnreachable(DateTime now, DateTime utcNow) const;

    // ---- Wallet ----

    int GetGold() const { return gold + paidGold; }
    int GetGem() const { return gem + paidGem; }
    // A spend is a negative value. It takes the free balance first and never refuses, so check the price before.
    void AddGold(int addValue, bool isPaid);
    void AddGem(int addValue, bool isPaid);

    // Grants goods of any kind and answers what they turned into.
    MoneyList AddMoney(const MoneyInfo& money);
    MoneyList AddMoney(eMoneyType type, int value) { return AddMoney(MoneyInfo(type, value)); }
    MoneyList AddMoney(MoneyKey key, int value) { return AddMoney(MoneyInfo(key, value)); }
    MoneyList AddMoneyList(const MoneyList& list);

    // How many times the price can be paid. Only gold and gems can, and never an amount of 0.
    int PayOfCountMoney(const MoneyInfo& price) const;
    bool PayMoney(const MoneyInfo& price);

    int GetInappCount(int product);
    std::string total_purchase_amount() const;
    std::string total_purchase_count() const;
    CurrencyData GetCurrencyData() const;

    // ---- Ladder stamina: the three-team pool for a team count of 3, otherwise the one-team pool ----

    int GetStamina(int teamCount) const;
    void SetStamina(int teamCount, int value);
    const std::string& GetStamina_GenTime(int teamCount) const;
    void SetStamina_GenTime(int teamCount, std::string date);
    int GetStamina_AdsCount(int teamCount) const;
    void SetStamina_AdsCount(int teamCount, int value);
    const std::string& GetStamina_AdsCount_GenTime(int teamCount) const;
    void SetStamina_AdsCount_GenTime(int teamCount, std::string date);

    // Regenerating clears the analytics reason, so set yours after any of the next three.
    void CheckStaminaGenerate(int teamCount, DateTime now);
    int GetStamina(int teamCount, DateTime now);
    // "00:04:59", or empty when no point is pending.
    std::string GetStamina_RemainTime(int teamCount, DateTime now);
    TimeSpan GetStamina_RemainTime_TimeSpan(int teamCount, DateTime now) const;
    bool AddStamina(int teamCount, int addValue, DateTime now);

    void CheckStaminaAdsCountGenerate(int teamCount, DateTime now);
    int GetStaminaAdsCount(int teamCount, DateTime now);
    std::string GetStaminaAdsCount_RemainTime(int teamCount, DateTime now);
    TimeSpan GetStaminaAdsCount_RemainTime_TimeSpan(int teamCount, DateTime now) const;
    bool AddStaminaAdsCount(int teamCount, int addValue, DateTime now);

    StaminaPurchase BuyStamina_Ads(int teamCount, DateTime now, bool isOnlyCheck);
    void BuyStamina_Ads_Callback(int teamCount, DateTime now);
    StaminaPurchase BuyStamina_Gem(int teamCount, DateTime now, bool isOnlyCheck);

    // ---- Ladder missions: type 0 counts matches played, type 1 matches won; their day ends at UTC midnight ----

    std::map<int, int>& GetPvpMissionProgresDic(int teamCount);
    std::map<int, bool>& GetPvpMissionClaimsDic(int teamCount);
    std::map<int, std::string>& GetPvpMissionDateDic(int teamCount);
    void Refresh_PvpMission(int type, int teamCount);
    void AddCount_PvpMission(int type, int teamCount);
    // Saves.
    std::optional<MoneyList> Claims_PvpMission(int type, int teamCount);

    // ---- Units ----

    void InitUnitInfo();
    // Null for -1 and past the last unit.
    UserUnitInfo* GetUnitInfo(int idx);
    void SetUnitInfo(int idx, UserUnitInfo unit);

    bool UnitInfo_GradeUp(int idx, bool isOnlyCheck);
    // In gold; negative when the target is not allowed.
    int UnitInfo_StatUp_Cost(int idx, const std::vector<int>& targetStatus);
    bool UnitInfo_StatUp(int idx, const std::vector<int>& targetStatus, bool isOnlyCheck);
    bool UnitInfo_StatReset(int idx, bool isOnlyCheck);

    std::vector<const UnitAbilityData*> GetAbilityList(int unitIdx);
    // Nothing when every slot is locked.
    std::optional<MoneyInfo> GetAbilityResetPrice(int unitIdx);
    bool ResetAbility(int unitIdx, bool isOnlyCheck);

    // The league room that the best owned unit reaches.
    eGrade MatchRank() const;

    // ---- Teams ----

    std::vector<int>& GetTeamIdx();
    void SetTeamIdx(int idx);
    void SetBestTeam();
    std::vector<UserUnitInfo*> GetTeamUnitInfo();
    TeamList& GetMultiTeam() { return multiTeam; }
    TeamList& GetUserMatchTeam() { return matchTeams; }

    // These search `multiTeam` in a PVP3 game and `matchTeams` in any other.
    bool IsAlreadyTeams(int idx) const;
    TeamSlot GetAlreadyTeams(int idx) const;

    // A member's values with abilities and collections added. A PVP3 game always reads team `teamIdx` of `multiTeam`;
    // any other reads that of `matchTeams` when `isUserMatch`, and else the main team. The slot must be filled.
    int GetTeamUnitStatus(ePositionType position, eStatusType stat, bool isUserMatch, int teamIdx);
    float GetTeamUnitAiRate(ePositionType position, eAiRateType rate, bool isUserMatch, int teamIdx);
    int GetTeamUnitPower(ePositionType position, bool isUserMatch, int teamIdx);

    // The main team, or the three ladder teams in a PVP3 game; nothing while a slot is empty.
    std::optional<PvpInfo> GetPvpInfo();
    std::string GetPvpInfo_Str();
    PvpInfo GetUserMatchPvpInfo();

    // ---- Costumes ----

    bool GetCostumeOwned(int costumeIdx);
    void SetCostumeOwned(int costumeIdx, bool isOwned);
    // In table order; the part `Max` stands for all costumes.
    std::vector<const CostumeData*> GetCostumeOwnedList(eCostumeMainPartsType part, bool isOwned);
    // At random; null when all of that part are owned.
    const CostumeData* PickUnownedCostume(eCostumeMainPartsType part);
    bool BuyCostume(int costumeIdx, bool isOnlyCheck);
    bool EquipCostume(int unitIdx, int costumeIdx, bool isTakeOff);
    // A random costume of that part for an advert.
    bool BuyShop_Costume(eCostumeMainPartsType part, bool isOnlyCheck);
    MoneyInfo BuyShop_Costume_Callback(eCostumeMainPartsType part);

    // ---- Daily and weekly missions, collections ----

    void InitMission();
    UserMissionInfo& GetMission(eMissionCycleType cycle);
    bool CheckResetMission(eMissionCycleType cycle, DateTime now);
    TimeSpan RemainTimeMission(eMissionCycleType cycle, DateTime now);
    bool ResetMission(eMissionCycleType cycle, DateTime now);
    void RunMission(eMissionType type, int amount);
    std::optional<MoneyInfo> RunGetRewardMission(eMissionCycleType cycle, int position, bool isOnlyCheck);

    bool GetCollection(int idx);
    // Whether each of the collection's units is owned at the grade it asks for.
    std::array<bool, 3> GetCollectionCheck(int idx);
    void SetCollection(int idx, bool isClaimed);

    // ---- Stages and other modes ----

    int GetStageStar(int stageIdx) const;
    int GetTotalStageStar() const;
    // The first stage without a star, or the last one.
    const StageData& GetNowStageData() const;
    MoneyInfo ClearStageStar(int stageIdx, int stars, bool isCheat);
    // Goes on in the background, on whichever profile is current by then, and saves it.
    static void ClearStageStar_WeekLeaderboard(int starsGained);

    int GetChallengeIdx() const { return challenge; }
    static MoneyInfo GetChallengeRewrad(int level, bool isHotTime);
    static bool GetChallengeHotTime(DateTime now);
    MoneyInfo ClearChallenge(bool isHotTime);
    MoneyInfo ClearMirror();
    void ClearMiniGame(int score);
    int GetMiniGameScore();

    // The board's reward for the season just ended; nothing when that was already handled.
    std::optional<Reward> RunLeaderboardReward(int board, bool isOnlyCheck);

    // ---- Shop and draws ----

    bool BuyShop_Gold(int slot, MoneyInfo& goods, bool isOnlyCheck);

    static std::optional<MoneyOffer> GetGachaPrice(eGachaType type, int count);
    static int GetGachaPrice_Gem(eGachaType type, int count);
    std::optional<Reward> RunGacha(eGachaType type, int count, bool isOnlyCheck);
    std::optional<Reward> RunGacha_Detail(const MoneyOffer& offer, bool isOnlyCheck);

    // ---- Once a calendar day: open when the remaining time is 0 or less ----
    // Those that need an advert only start it; the callback grants once it has been watched.

    TimeSpan RemainGachaTimeReward_Gold(DateTime now) const;
    std::optional<MoneyList> RunGachaTimeReward_Gold(DateTime now, bool isOnlyCheck);

    TimeSpan RemainGachaTimeReward_Ads(DateTime now) const;
    bool RunGachaTimeReward_Ads(DateTime now, bool isOnlyCheck);
    MoneyList RunGachaTimeReward_Ads_Callback(DateTime now);

    TimeSpan RemainGachaSpecialTimeReward_Ads(DateTime now) const;
    bool RunGachaSpecialTimeReward_Ads(DateTime now, bool isOnlyCheck);
    MoneyList RunGachaSpecialTimeReward_Ads_Callback(DateTime now);

    const std::string& GetAdsTimeReward(int slot);
    TimeSpan RemainAdsTimeReward(int slot, DateTime now);
    bool RunAdsTimeReward_Ads(int slot, DateTime now, bool isOnlyCheck);
    std::optional<Reward> RunAdsTimeReward_Callback(int slot, DateTime now);

    TimeSpan RemainNickName(DateTime now) const;
    bool RunNickName(DateTime now, bool isOnlyCheck);
    void RunNickName_Callback(DateTime now);

    // ---- Attendance ----

    bool CheckAttendance28(DateTime now) const;
    int GetAttendance28_Idx() const { return attend28_idx; }
    static const std::map<int, MoneyInfo>& GetAttendance28_RewardList();
    std::optional<Reward> RunAttendance28(DateTime now, bool isOnlyCheck);
    // The advert bonus: today's reward a second time.
    std::optional<Reward> RunAttendance28Ad(DateTime now, bool isOnlyCheck);

    // Calendar days since the last claim.
    int CheckAttendance7(DateTime now) const;
    // The day of the streak; -1 when the clock was set back.
    int GetAttendance7_Idx(DateTime now) const;
    MoneyList GetAttendance7_RewardList() const;
    // Draws afresh on every call, so a check may show another reward than the claim gives.
    std::optional<Reward> RunAttendance7(DateTime now, bool isOnlyCheck);
    std::optional<Reward> RunAttendance7Ad(DateTime now, bool isOnlyCheck);

    // Whether a timed step is still open today, by the device's local clock.
    bool RunAttendanceTime();

private:
    UserInfo(const UserInfo&) = default;

    // As `GetUnitInfo`, for an index that must name a unit.
    UserUnitInfo& Unit(int idx);
    UserUnitInfo& TeamMember(ePositionType position, bool isUserMatch, int teamIdx);
    PvpUnitInfo SnapshotMember(int idx, ePositionType position, bool isUserMatch, int teamIdx);
    MoneyList GrantEntry(const MoneyEntry& entry);
    bool IsAttendance7Open(DateTime now) const;
    bool CanPay(const MoneyInfo& price) const { return PayOfCountMoney(price) > 0; }
    Reward Grant(const MoneyInfo& goods) { return {goods, AddMoney(goods)}; }
};
