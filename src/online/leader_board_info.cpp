/*
 * Turns a leader board entry into a team to play against. The entry's user_data is parsed, and
 * when that fails a dummy team is built from the data tables, chosen by rank, so the caller gets a
 * team in both cases.
 */
#include "online/leader_board_info.h"

#include <algorithm>
#include <limits>

#include "data/data_manager.h"
#include "profile/pvp_info.h"

namespace {

constexpr int kAdditionalTeams = 6;

template <class Row>
const Row& RowAt(int position) {
    return DataManagerQD::GetTable<Row>().At(position);
}

PvpUnitInfo DummyUnit(const PvpDummyTeamData& team, int slot) {
    const auto& model = RowAt<StageUnitData>(RowAt<StageData>(team.StageIdx).Team()[slot]);
    // The slot picks the power in the order WS, MB, S, so it must lie between 0 and 2.
    PvpUnitInfo unit{
        .unitIdx = team.UnitIdx[slot],
        .grade = team.UnitGrade[slot],
        .status = {model.Stat_atk, model.Stat_def, model.Stat_jmp, model.Stat_spd},
        .power = std::array{team.PowerWS, team.PowerMB, team.PowerS}[slot],
    };
    for (const std::string& key : RowAt<CostumeSetData>(model.CostumeSet).Keys()) {
        const CostumeData* costume = DataManager::Instance().GetCostumeData(key);
        // An unknown costume adds -1 and isn't skipped, so the list keeps one entry for each key,
        // in the same order.
        unit.costume.push_back(costume ? costume->idx : -1);
    }
    const auto& rates = RowAt<AiRateData>(model.AiRateIdx);
    for (int rate = 0; rate < kAiRateCount; ++rate) unit.rate.push_back(rates.Rate(static_cast<eAiRateType>(rate)));
    return unit;
}

void AddTeam(PvpInfo& info, const PvpDummyTeamData& team) {
    for (int slot = 0; slot < kPositionCount; ++slot) {
        info.power += info.unitInfos.emplace_back(DummyUnit(team, slot)).power;
    }
}

PvpInfo DummyTeam(int rank) {
    const int count = DataManagerQD::GetTable<PvpDummyTeamData>().Count();
    // Rank 1 takes the first row, and the ranks wrap around: of 10 rows, rank 11 takes the first
    // again and rank 0 the last. Adding twice the count keeps the sum positive for negative ranks
    // too. The table must not be empty.
    const auto& first = RowAt<PvpDummyTeamData>((rank % count + 2 * count - 1) % count);
    PvpInfo info{.rank = rank, .name = first.Name, .nation = first.Nation};
    AddTeam(info, first);
    for (int i = 0; i < kAdditionalTeams; ++i) AddTeam(info, RowAt<PvpDummyTeamData>(first.AddtionalTeam[i]));
    return info;
}

// The powers are another player's word, and their sum may not fit.
int FirstTeamPower(const PvpInfo& info) {
    // Summed in 64 bits and then clamped: three powers of 2,000,000,000 give 2,147,483,647 and
    // don't overflow.
    int64_t power = 0;
    for (int slot = 0; slot < kPositionCount; ++slot) power += info.unitInfos[slot].power;
    return static_cast<int>(
        std::clamp<int64_t>(power, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

PvpInfo LeaderBoardUserInfo::GetPvpInfo(int teamCount) const {
    std::optional<PvpInfo> team = PvpInfo::Parse(user_data, teamCount);
    if (!team) return DummyTeam(rank);
    // The entry's own rank, nick and nation replace what the parsed data says, and the power is
    // worked out again from the first team's units.
    team->rank = rank;
    team->name = nick;
    team->nation = nation;
    team->power = FirstTeamPower(*team);
    return *team;
}

std::string LeaderBoardUserInfo::GetPvpInfo_Str(int teamCount) const { return GetPvpInfo(teamCount).Serialize(); }
