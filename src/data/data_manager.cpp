/*
 * Groups the rows of the data tables by type once at the start, and then answers lookups and
 * weighted draws from these groups. Most groups hold pointers into the tables, so the tables must
 * stay loaded and unmoved while the manager is used. Init must run before any grouped lookup and
 * only once, since a second run would append the same rows again and then stop at the first
 * repeated costume.
 */
#include "data/data_manager.h"

#include "engine/core/error.h"

namespace {

// Throws for a key without a group, so callers get a reference without a null check. It points
// into the map itself.
template <class Key, class Group>
const Group& GroupOf(const std::map<Key, Group>& groups, Key key, GameTable table) {
    const auto group = groups.find(key);
    if (group == groups.end()) throw Error("{} has no rows for {}", NameOf(table), static_cast<int>(key));
    return group->second;
}

// The idx is a position within the group, not the row's own number. In a group of three, 2 gives
// the last row, 3 gives null and -1 throws. An unknown key also gives null, unlike in GroupOf.
template <class Key, class Row>
const Row* RowOfGroup(const std::map<Key, std::vector<const Row*>>& groups, Key key, int idx) {
    if (idx < 0) throw Error("{} has no row {}", NameOf(Row::kTable), idx);
    const auto group = groups.find(key);
    return group != groups.end() && idx < std::ssize(group->second) ? group->second[idx] : nullptr;
}

int DrawIndex(const std::vector<int>& weights, GameTable table) {
    const int index = SharedRandom().Weighted(weights);
    // A negative index is the sign that no weight could be drawn. It must not reach the callers,
    // which use the result as a subscript straight away.
    if (index < 0) throw Error("{} has nothing to draw", NameOf(table));
    return index;
}

}  // namespace

void DataManager::Init() {
    InitMetaData();
    InitHowToPlayData();
    InitBallFxData();
    InitAttendance7Data();
    InitAttendance28Data();
    InitBallPhysicsData();
    InitCostumeData();
    InitGachaData();
    InitMissionData();
    InitUnitAbilityData();
    InitRankingRewardData();
    InitAttendanceTimeData();
}

void DataManager::InitHowToPlayData() {
    for (const HowToPlayData& row : DataManagerQD::GetTable<HowToPlayData>()) {
        howToPlayDataDic[row.ControlType].push_back(&row);
    }
}

void DataManager::InitAttendance7Data() {
    // Days are the rows' positions from 0, so the order of the table is the order of the days.
    for (int day = 0; const Attendance7Data& row : DataManagerQD::GetTable<Attendance7Data>()) {
        std::vector<WeightedReward>& rewards = attendance7Dic[day++];
        for (const AttendanceChoice& choice : row.Choices) {
            rewards.push_back({MoneyInfo({choice.MoneyType, choice.SubMoneyType}, choice.Value), choice.Rate});
        }
    }
}

void DataManager::InitAttendance28Data() {
    for (int day = 0; const Attendance28Data& row : DataManagerQD::GetTable<Attendance28Data>()) {
        attendance28Dic[day++] = MoneyInfo({row.MoneyType, row.SubMoneyType}, row.Value);
    }
}

void DataManager::InitCostumeData() {
    for (const CostumeData& row : DataManagerQD::GetTable<CostumeData>()) {
        // A failed emplace means that the key is taken. Throwing keeps one costume from silently
        // hiding another.
        if (!costumeDataList.emplace(row.Key, &row).second) throw Error("two costumes have the key {}", row.Key);
        CostumeMap& group = costumeDataList_MainPart[MainPartOf(row.Part())];
        if (!group.emplace(row.idx, &row).second) throw Error("two costumes have the number {}", row.idx);
    }
}

void DataManager::InitGachaData() {
    for (const GachaData& row : DataManagerQD::GetTable<GachaData>()) {
        Rows<GachaData>& pool = gachaDic[row.GachaType];
        // The pool is created before the rate is tested, so a type whose rows all have a rate
        // below 1 has an empty pool rather than none, and GetGachaDataList returns it without
        // throwing.
        if (row.Rate >= 1) pool.push_back(&row);
    }
}

void DataManager::InitMissionData() {
    for (const MissionData& row : DataManagerQD::GetTable<MissionData>()) missionDic[row.CycleType].push_back(&row);
}

void DataManager::InitUnitAbilityData() {
    for (const UnitAbilityData& row : DataManagerQD::GetTable<UnitAbilityData>()) {
        // Both lists grow together, so an index drawn from the rates fits the abilities.
        // RunUnitAbility relies on this.
        AbilityDataDic[row.PositionType].push_back(&row);
        rateDic[row.PositionType].push_back(row.Rate);
    }
}

void DataManager::InitRankingRewardData() {
    for (const RankingRewardData& row : DataManagerQD::GetTable<RankingRewardData>()) {
        rankingRewardDataDic[row.RankingType].push_back(&row);
    }
}

void DataManager::InitAttendanceTimeData() {
    for (const AttendanceTimeData& row : DataManagerQD::GetTable<AttendanceTimeData>()) {
        // Rows that pay in another kind of money go into neither list.
        if (row.MoneyType == eMoneyType::GOLD) AttendanceTimeGoldData.push_back(&row);
        if (row.MoneyType == eMoneyType::GEM) AttendanceTimeGemData.push_back(&row);
    }
}

const MoneyInfo& DataManager::GetAttendance7Data_MoneyInfo(int idx) const {
    const std::vector<WeightedReward>& choices = GroupOf(attendance7Dic, idx, GameTable::Attendance7Data);
    std::vector<int> weights;
    weights.reserve(choices.size());
    // The weights keep the order of the choices, so the drawn index is also that of the reward.
    for (const WeightedReward& choice : choices) weights.push_back(choice.weight);
    return choices[DrawIndex(weights, GameTable::Attendance7Data)].reward;
}

const CostumeData* DataManager::GetCostumeData(int idx) const {
    return DataManagerQD::GetTable<CostumeData>().Find(idx);
}

const CostumeData* DataManager::GetCostumeData(std::string_view key) const {
    const auto costume = costumeDataList.find(key);
    return costume == costumeDataList.end() ? nullptr : costume->second;
}

// Returns a copy of the map. A type that no costume belongs to stands for all costumes, and these
// are then keyed by their position in the table instead of their idx.
DataManager::CostumeMap DataManager::GetCostumeDataList_MainPart(eCostumeMainPartsType type) const {
    const auto group = costumeDataList_MainPart.find(type);
    if (group != costumeDataList_MainPart.end()) return group->second;

    CostumeMap all;
    for (int position = 0; const CostumeData& row : DataManagerQD::GetTable<CostumeData>()) all[position++] = &row;
    return all;
}

// Draws do not use up the pool, so the same piece can come several times, each time as an entry of
// its own. A count of zero or less gives an empty list, but an unknown type throws even then.
std::vector<MoneyInfo> DataManager::GetGachaData_MoneyInfo(eGachaType type, int count) const {
    const Rows<GachaData>& pool = GetGachaDataList(type);
    std::vector<int> weights;
    for (const GachaData* row : pool) weights.push_back(row->Rate);

    std::vector<MoneyInfo> draws;
    for (int i = 0; i < count; ++i) {
        const GachaData& drawn = *pool[DrawIndex(weights, GameTable::GachaData)];
        draws.emplace_back(MoneyKey{eMoneyType::UNIT_PIECE, drawn.PieceIdx}, drawn.PieceCount);
    }
    return draws;
}

const DataManager::Rows<GachaData>& DataManager::GetGachaDataList(eGachaType type) const {
    return GroupOf(gachaDic, type, GameTable::GachaData);
}

// The idx counts the missions of this cycle type in table order. Null means that there are no
// more, which lets a caller count up until it comes.
const MissionData* DataManager::GetMissionData(eMissionCycleType cycleType, int idx) const {
    return RowOfGroup(missionDic, cycleType, idx);
}

std::vector<int> DataManager::RunUnitAbility(ePositionType positionType, int count) const {
    const Rows<UnitAbilityData>& abilities = GetAbilityDataList(positionType);
    std::vector<int> drawn;
    // A negative count would turn into a huge unsigned size and make reserve throw.
    drawn.reserve(std::max(count, 0));
    for (int i = 0; i < count; ++i) {
        // Gives the ability's own idx, not its position in the list. The same ability may be drawn
        // more than once.
        drawn.push_back(abilities[DrawIndex(rateDic.at(positionType), GameTable::UnitAbilityData)]->idx);
    }
    return drawn;
}

const DataManager::Rows<UnitAbilityData>& DataManager::GetAbilityDataList(ePositionType positionType) const {
    return GroupOf(AbilityDataDic, positionType, GameTable::UnitAbilityData);
}

const DataManager::Rows<RankingRewardData>& DataManager::GetRankingRewardDataList(int rankType) const {
    return GroupOf(rankingRewardDataDic, rankType, GameTable::RankingRewardData);
}

// Null past the last reward or for an unknown type, whereas GetRankingRewardDataList throws for an
// unknown type.
const RankingRewardData* DataManager::GetRankingRewardData(int rankType, int idx) const {
    return RowOfGroup(rankingRewardDataDic, rankType, idx);
}
