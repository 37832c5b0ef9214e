/*
 * Answers stat and hit lookups for a match. The two Init methods index the hit tables by action
 * type. The range getters scan their table on the first request for a value and remember the row
 * in a member map, which is why they are not const. The team HP and block size lookups follow
 * another rule, the last threshold reached, and scan afresh on each call.
 */
#include "data/data_manager.h"
#include "engine/core/error.h"

namespace {

// The one row that `matches`, or null, remembered under `key`.
template <class Key, class Row, class Predicate>
const Row* CachedRow(std::map<Key, const Row*>& cache, const Key& key, Predicate matches) {
    // Testing the iterator, not the pointer, lets a remembered null count as an answer and spares
    // a second scan.
    if (const auto cached = cache.find(key); cached != cache.end()) return cached->second;

    const Row* found = nullptr;
    for (const Row& row : DataManagerQD::GetTable<Row>()) {
        if (!matches(row)) continue;
        // The scan goes on after a hit just to catch overlaps. Throwing before the cache is
        // written makes a repeated request throw again.
        if (found) throw Error("rows {} and {} of {} overlap", found->idx, row.idx, NameOf(Row::kTable));
        found = &row;
    }
    return cache[key] = found;
}

template <class Row>
const Row* RangeRow(std::map<int, const Row*>& cache, int status) {
    // Both ends are inclusive, so rows 1 to 10 and 10 to 20 would both match 10 and throw.
    return CachedRow(cache, status, [&](const Row& row) { return row.StatusMin <= status && status <= row.StatusMax; });
}

// The last row whose threshold `status` reaches; a row of zeros when there is none.
template <class Row>
Row ThresholdRow(int Row::*threshold, int status) {
    const Table<Row>& table = DataManagerQD::GetTable<Row>();
    // Going backwards relies on thresholds rising with position: for 0, 10, 20 and status 15, the
    // row of 20 is passed over and that of 10 returned.
    for (int position = table.Count() - 1; position >= 0; --position) {
        if (table.At(position).*threshold <= status) return table.At(position);
    }
    return {};
}

}  // namespace

void DataManager::InitBallFxData() {
    for (const BallFxData& row : DataManagerQD::GetTable<BallFxData>()) {
        const bool isNew = ballFxDataDic.emplace(row.ActionType, &row).second;
        if (!isNew) throw Error("BallFxData has two rows for hit {}", static_cast<int>(row.ActionType));
    }
}

void DataManager::InitBallPhysicsData() {
    for (const BallPhysicsData& row : DataManagerQD::GetTable<BallPhysicsData>()) {
        // The subscript creates the group on its first row, so a hit without rows has no group and
        // the getter throws.
        ballPhysInfos[row.ActionType].ballPhysicsInfo.push_back(
            {row.PhysicsType, row.EnvironmentType, row.MinValue, row.MaxValue});
    }
}

const BallPhysicsInfoGroup& DataManager::GetBallPhysicsInfoGroup(eBallPhysicsDataKey key) const {
    const auto group = ballPhysInfos.find(key);
    if (group == ballPhysInfos.end()) throw Error("BallPhysicsData has no rows for hit {}", static_cast<int>(key));
    return group->second;
}

const BallFxData* DataManager::GetBallFxData(eBallPhysicsDataKey actionType) const {
    const auto row = ballFxDataDic.find(actionType);
    return row == ballFxDataDic.end() ? nullptr : row->second;
}

const StatAttackData* DataManager::GetStatAttackData(int status) { return RangeRow(strDatas, status); }

const StatDefenseData* DataManager::GetStatDefenseData(int status) { return RangeRow(defDatas, status); }

const StatJumpData* DataManager::GetStatJumpData(int status) { return RangeRow(jmpDatas, status); }

const StatSpeedData* DataManager::GetStatSpeedData(int status) { return RangeRow(spdDatas, status); }

const StatDefRateData* DataManager::GetStatDefRateData(int compValue, int hpType) {
    // hpType belongs in the key, since the same compValue can lead to a different row for another
    // hpType.
    return CachedRow(defRateDatas, std::pair(compValue, hpType), [&](const StatDefRateData& row) {
        return row.HpType == hpType && row.CompMin <= compValue && compValue <= row.CompMax;
    });
}

float DataManager::StatJumpTeamHpMaxData(int status) const {
    return ThresholdRow(&JumpTeamHPmaxData::SJumpStatus, status).Maxhp;
}

DataManager::HpRecovery DataManager::StatAttackTeamHpRecoveryData(int status) const {
    const AttackTeamHPData row = ThresholdRow(&AttackTeamHPData::SAttackStatus, status);
    return {row.Recovery_win, row.Recovery_Lose};
}

DataManager::BlockSize DataManager::BlockingColliderData(int status) const {
    const BlockingcollatorData row = ThresholdRow(&BlockingcollatorData::DefenseStatusMin, status);
    return {row.Handcollator, row.cylinderXcollator, row.cylinderYcollator};
}
