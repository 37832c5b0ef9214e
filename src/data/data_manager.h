// The rule lookups derived from the data tables: the global parameters by name, rows grouped by a key, stat ranges
// and weighted draws. It is built once, right after the tables are loaded, and never changes them.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/manager.h"
#include "data/data_manager_qd.h"
#include "data/money_info.h"

class DataManager final : public Manager<DataManager> {
public:
    struct GoldPack {
        int gold = 0;
        int gemPrice = 0;
    };
    // From `start` up to, but not including, `end`.
    struct HourWindow {
        int start = 0;
        int end = 0;
    };
    struct HpRecovery {
        float win = 0;
        float lose = 0;
    };
    struct BlockSize {
        float handRadius = 0;
        float bodyWidth = 0;
        float bodyHeight = 0;
    };
    template <class Row>
    using Rows = std::vector<const Row*>;
    using CostumeMap = std::map<int, const CostumeData*>;

    // The rank that an unranked player counts as.
    static constexpr int kUnranked = 1001;

    void Init();

    // Ladder stamina; 0 for a team count other than 1 or 3. The interval is in seconds.
    int GetMetaPvpStaminaMax(int teamCount) const;
    int GetMetaPvpStaminaGenerateMinute(int teamCount) const;
    int GetMetaPvpStaminaAdsCount(int teamCount) const;
    int GetMetaPvpStaminaGemPrice(int teamCount) const;

    // Match rules. A pointer is null where no row applies; a missing group, or two rows for one value, throws.
    const BallPhysicsInfoGroup& GetBallPhysicsInfoGroup(eBallPhysicsDataKey key) const;
    const BallFxData* GetBallFxData(eBallPhysicsDataKey actionType) const;
    const StatAttackData* GetStatAttackData(int status);
    const StatDefenseData* GetStatDefenseData(int status);
    const StatJumpData* GetStatJumpData(int status);
    const StatSpeedData* GetStatSpeedData(int status);
    const StatDefRateData* GetStatDefRateData(int compValue, int hpType);
    float StatJumpTeamHpMaxData(int status) const;
    HpRecovery StatAttackTeamHpRecoveryData(int status) const;
    BlockSize BlockingColliderData(int status) const;

    // Progression. Asking for a list, or drawing from one, that no row belongs to throws.
    const std::map<int, Rows<HowToPlayData>>& GetHowToPlayDataDic() const { return howToPlayDataDic; }
    const std::map<int, MoneyInfo>& GetAttendance28Data_MoneyInfoDic() const { return attendance28Dic; }
    const MoneyInfo& GetAttendance7Data_MoneyInfo(int idx) const;
    const CostumeData* GetCostumeData(int idx) const;
    const CostumeData* GetCostumeData(std::string_view key) const;
    // Every costume, for a main part that has none of its own.
    CostumeMap GetCostumeDataList_MainPart(eCostumeMainPartsType type) const;
    std::vector<MoneyInfo> GetGachaData_MoneyInfo(eGachaType type, int count) const;
    const Rows<GachaData>& GetGachaDataList(eGachaType type) const;
    const std::map<eMissionCycleType, Rows<MissionData>>& GetMissionDataDic() const { return missionDic; }
    const MissionData* GetMissionData(eMissionCycleType cycleType, int idx) const;
    std::vector<int> RunUnitAbility(ePositionType positionType, int count) const;
    const Rows<UnitAbilityData>& GetAbilityDataList(ePositionType positionType) const;
    const Rows<RankingRewardData>& GetRankingRewardDataList(int rankType) const;
    const RankingRewardData* GetRankingRewardData(int rankType, int idx) const;

    // Ladder. A rank of 0 or less is unranked; the first reward is gems, the second gold.
    std::vector<int> GetPvpMatchRange(int rank, int teamCount) const;
    int GetPvpMatchReward(int rank, int teamCount) const;
    int GetPvpMatchReward2(int rank, int teamCount) const;
    int GetPvpRetryReward(int retryCount, int rank, int teamCount) const;
    int GetPvpRetryReward2(int retryCount, int rank, int teamCount) const;
    int GetPvpRetryPrice(int retryCount, int rank, int teamCount) const;

    std::vector<int> meta_initMemberIdxList{0, 2, 3};  // By position.
    std::vector<GoldPack> meta_shopList;
    MoneyOffer meta_gachaNormal1Info;
    MoneyOffer meta_gachaNormal10Info;
    MoneyOffer meta_gachaSpecial1Info;
    MoneyOffer meta_gachaSpecial10Info;
    MoneyOffer meta_gachaTimeReward_GoldInfo;
    MoneyInfo meta_gachaTimeReward_AdsInfo;
    MoneyInfo meta_gachaSpecialTimeReward_AdsInfo;
    std::vector<HourWindow> meta_challengeTime;
    std::vector<MoneyInfo> meta_adsTimeRewardInfo;
    std::vector<MoneyInfo> meta_unitAbilityPriceList;  // By the number of locked slots.
    int meta_review = 0;
    int meta_adsInterstitial = 0;
    int meta_unitStatusResetPrice = 0;
    std::vector<int> meta_initCurrency;  // Gold, then gems.
    int meta_pieceExchange = 0;
    int meta_pvpStaminaMax = 0;
    int meta_pvpStaminaGenerateMinute = 0;
    int meta_pvpStaminaAdsCount = 0;
    int meta_pvpStaminaGemPrice = 0;
    int meta_pvpStaminaMax3 = 0;
    int meta_pvpStaminaGenerateMinute3 = 0;
    int meta_pvpStaminaAdsCount3 = 0;
    int meta_pvpStaminaGemPrice3 = 0;

    Rows<AttendanceTimeData> AttendanceTimeGemData;
    Rows<AttendanceTimeData> AttendanceTimeGoldData;

private:
    struct WeightedReward {
        MoneyInfo reward;
        int weight = 0;
    };

    void InitMetaData();
    void InitHowToPlayData();
    void InitBallFxData();
    void InitAttendance7Data();
    void InitAttendance28Data();
    void InitBallPhysicsData();
    void InitCostumeData();
    void InitGachaData();
    void InitMissionData();
    void InitUnitAbilityData();
    void InitRankingRewardData();
    void InitAttendanceTimeData();

    std::map<int, Rows<HowToPlayData>> howToPlayDataDic;
    std::map<eBallPhysicsDataKey, const BallFxData*> ballFxDataDic;
    std::map<int, MoneyInfo> attendance28Dic;
    std::map<int, std::vector<WeightedReward>> attendance7Dic;
    std::map<eBallPhysicsDataKey, BallPhysicsInfoGroup> ballPhysInfos;
    std::map<std::string, const CostumeData*, std::less<>> costumeDataList;
    std::map<eCostumeMainPartsType, CostumeMap> costumeDataList_MainPart;
    std::map<eGachaType, Rows<GachaData>> gachaDic;
    std::map<eMissionCycleType, Rows<MissionData>> missionDic;
    std::map<ePositionType, Rows<UnitAbilityData>> AbilityDataDic;
    std::map<ePositionType, std::vector<int>> rateDic;
    std::map<int, Rows<RankingRewardData>> rankingRewardDataDic;

    // The range lookups run inside physics steps, so every answer is kept, null included.
    std::map<int, const StatAttackData*> strDatas;
    std::map<int, const StatDefenseData*> defDatas;
    std::map<int, const StatJumpData*> jmpDatas;
    std::map<int, const StatSpeedData*> spdDatas;
    std::map<std::pair<int, int>, const StatDefRateData*> defRateDatas;
};
