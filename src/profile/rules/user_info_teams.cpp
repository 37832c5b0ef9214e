// Line-ups, the values that a team member brings into a match, and the snapshots that freeze them.
#include <algorithm>

#include "app/game_manager.h"
#include "data/data_manager.h"
#include "online/network_manager.h"
#include "profile/user_info.h"

namespace {

using Bonus = eStatusAndAiRateType;

constexpr int kLadderTeams = 3;

// The mode comes from the game manager, not the profile, so the same profile gives other line-ups
// and stats once PlayInGameType changes.
bool IsThreeTeamGame() { return GameManager::Instance().PlayInGameType == eInGameType::PVP3; }

// `Max` for a bonus that raises no stat.
eStatusType StatRaisedBy(Bonus bonus) {
    switch (bonus) {
        case Bonus::STATUS_ATK:
        case Bonus::AIRATE_PAINT:  // The two feint bonuses count as attack, not as rates.
        case Bonus::AIRATE_PAINT_ATK: return eStatusType::ATK;
        case Bonus::STATUS_DEF: return eStatusType::DEF;
        case Bonus::STATUS_JMP: return eStatusType::JMP;
        case Bonus::STATUS_SPD: return eStatusType::SPD;
        default: return eStatusType::Max;
    }
}

// `Max` for a bonus that raises no rate.
eAiRateType RateRaisedBy(Bonus bonus) {
    switch (bonus) {
        case Bonus::AIRATE_SLIDING: return eAiRateType::SLIDING;
        case Bonus::AIRATE_DIRECT_ATK: return eAiRateType::DIRECT_ATK;
        case Bonus::AIRATE_BLOCKING: return eAiRateType::BLOCKING;
        case Bonus::AIRATE_DOUBLE_ATK: return eAiRateType::DOUBLE_ATK;
        case Bonus::AIRATE_FAST_ATK: return eAiRateType::FAST_ATK;
        case Bonus::AIRATE_JUMPTOSS: return eAiRateType::JUMPTOSS;
        case Bonus::AIRATE_BACK_ATK: return eAiRateType::BACK_ATK;
        default: return eAiRateType::Max;
    }
}

// The bonuses of the claimed collections that apply to a position, in table order.
std::vector<const CollectionStatusData*> CollectionBonuses(UserInfo& profile, ePositionType position) {
    // The pointers lead into the data table, not to copies. A bonus with position Max applies to
    // every position.
    std::vector<const CollectionStatusData*> bonuses;
    for (const CollectionData& collection : DataManagerQD::GetTable<CollectionData>()) {
        if (!profile.GetCollection(collection.idx)) continue;
        const auto& bonus = DataManagerQD::GetTable<CollectionStatusData>().At(collection.CollectionStatusIdx);
        if (bonus.PositionType == position || bonus.PositionType == ePositionType::Max) bonuses.push_back(&bonus);
    }
    return bonuses;
}

// Calls `add(kind, value)` for each of the member's abilities, then for each collection bonus.
template <class Add>
void ForEachBonus(UserInfo& profile, const UserUnitInfo& member, ePositionType position, Add add) {
    // An ability applies wherever its owner plays, so the position matters only for the collection
    // bonuses.
    for (const AbilitySlot& slot : member.ability) add(slot.data().StatusType, slot.data().StatusValue);
    for (const auto* bonus : CollectionBonuses(profile, position)) add(bonus->StatusType, bonus->StatusValue);
}

PvpInfo EmptySnapshot() {
    PvpInfo snapshot;
    snapshot.name = NetworkManager::Instance().NickName();
    snapshot.nation = NetworkManager::Instance().Nation();
    return snapshot;
}

}  // namespace

// A list that is too short is replaced by the starting members and stays replaced in the profile,
// so callers can index all positions.
std::vector<int>& UserInfo::GetTeamIdx() {
    if (team.size() < kPositionCount) team = DataManager::Instance().meta_initMemberIdxList;
    return team;
}

void UserInfo::SetTeamIdx(int idx) {
    const UserUnitInfo& unit = Unit(idx);
    // The slot follows from the unit's own position, so whoever held it is pushed out. A unit that
    // is not owned is ignored.
    if (unit.isOwned) GetTeamIdx().at(static_cast<size_t>(unit.positionType())) = idx;
}

// Picks by the unit's own power, without collection bonuses. Ties keep the earlier unit: of 120,
// 150 and 150 the first 150 wins.
void UserInfo::SetBestTeam() {
    std::array<const UserUnitInfo*, kPositionCount> best{};
    for (const UserUnitInfo& unit : userUnitInfos) {
        if (!unit.isOwned) continue;
        const UserUnitInfo*& kept = best.at(static_cast<size_t>(unit.positionType()));
        if (!kept || unit.power() > kept->power()) kept = &unit;
    }
    std::vector<int>& slots = GetTeamIdx();
    for (int slot = 0; slot < kPositionCount; ++slot) {
        // A position for which no unit is owned keeps the member it had.
        if (best[slot]) slots[slot] = best[slot]->idx;
    }
}

std::vector<UserUnitInfo*> UserInfo::GetTeamUnitInfo() {
    std::vector<UserUnitInfo*> members;
    for (const int idx : GetTeamIdx()) members.push_back(GetUnitInfo(idx));
    return members;
}

bool UserInfo::IsAlreadyTeams(int idx) const { return GetAlreadyTeams(idx) != TeamSlot{}; }

// Looks in the three ladder teams or in the match teams, depending on the mode, and not in the
// single line-up. The first hit counts; a unit in slot 1 of the third team gives team 2, slot 1.
TeamSlot UserInfo::GetAlreadyTeams(int idx) const {
    const TeamList& teams = IsThreeTeamGame() ? multiTeam : matchTeams;
    for (int teamIdx = 0; teamIdx < std::ssize(teams); ++teamIdx) {
        const auto slot = std::ranges::find(teams[teamIdx], idx);
        if (slot != teams[teamIdx].end()) return {teamIdx, static_cast<int>(slot - teams[teamIdx].begin())};
    }
    return {};
}

// The three-team mode takes precedence over isUserMatch. For the single line-up the team index is
// ignored; in the other two cases an index out of range throws.
UserUnitInfo& UserInfo::TeamMember(ePositionType position, bool isUserMatch, int teamIdx) {
    const auto slot = static_cast<size_t>(position);
    if (IsThreeTeamGame()) return Unit(multiTeam.at(teamIdx).at(slot));
    if (isUserMatch) return Unit(matchTeams.at(teamIdx).at(slot));
    return Unit(GetTeamIdx().at(slot));
}

int UserInfo::GetTeamUnitStatus(ePositionType position, eStatusType stat, bool isUserMatch, int teamIdx) {
    const UserUnitInfo& member = TeamMember(position, isUserMatch, teamIdx);
    // An unknown stat gives -1, but the member is looked up first, so a bad team or slot throws
    // all the same.
    if (stat < eStatusType::ATK || stat >= eStatusType::Max) return -1;
    int value = member.Stat(stat);
    ForEachBonus(*this, member, position, [&](Bonus bonus, float amount) {
        // Each bonus is cut to a whole number before it is added: two bonuses of 2.7 on a stat of
        // 50 give 54, not 55.
        if (StatRaisedBy(bonus) == stat) value += static_cast<int>(amount);
    });
    return value;
}

float UserInfo::GetTeamUnitAiRate(ePositionType position, eAiRateType rate, bool isUserMatch, int teamIdx) {
    const UserUnitInfo& member = TeamMember(position, isUserMatch, teamIdx);
    if (rate < eAiRateType::SPIKE_SERVE || rate >= eAiRateType::Max) return -1;
    // The grade picks a column of the rate table, and Max is no real grade, so the unit's original
    // one is used in its place.
    const eGrade grade = member.grade == eGrade::Max ? member.originGrade() : member.grade;
    // Two steps lead to the rate: unit and grade give a row number, and that row of the second
    // table holds the values shared by all units that point to it.
    const int row =
        DataManagerQD::GetTable<UnitGradeAiRateData>().At(member.idx).AiRateIdx.at(static_cast<size_t>(grade));
    float value = DataManagerQD::GetTable<AiRateData>().At(row).Rate(rate);
    ForEachBonus(*this, member, position, [&](Bonus bonus, float amount) {
        // Rates stay fractional, unlike the stats: two bonuses of 2.7 on a rate of 10 give 15.4.
        if (RateRaisedBy(bonus) == rate) value += amount;
    });
    return value;
}

int UserInfo::GetTeamUnitPower(ePositionType position, bool isUserMatch, int teamIdx) {
    int power = TeamMember(position, isUserMatch, teamIdx).power();
    for (const auto* bonus : CollectionBonuses(*this, position)) power += bonus->Power;
    return power;
}

// Grade, costumes and plain power come from the index, while stats and rates are looked up again
// through position, flag and team. Both ways must lead to the same unit, or the snapshot mixes two
// of them.
PvpUnitInfo UserInfo::SnapshotMember(int idx, ePositionType position, bool isUserMatch, int teamIdx) {
    UserUnitInfo& unit = Unit(idx);
    PvpUnitInfo member;
    member.unitIdx = idx;
    member.grade = unit.grade;
    member.costume = unit.WornCostumes();
    // Stats, and then rates, are stored in enum order, so a reader finds a value at the position
    // of its enumerator.
    for (int stat = 0; stat < kStatusCount; ++stat) {
        member.status.push_back(GetTeamUnitStatus(position, static_cast<eStatusType>(stat), isUserMatch, teamIdx));
    }
    for (int rate = 0; rate < kAiRateCount; ++rate) {
        member.rate.push_back(GetTeamUnitAiRate(position, static_cast<eAiRateType>(rate), isUserMatch, teamIdx));
    }
    // The league compares units without their collections.
    member.power = isUserMatch ? unit.power() : GetTeamUnitPower(position, false, teamIdx);
    return member;
}

// Only a complete line-up gives a snapshot; a missing team or an empty slot gives no value. All
// teams are put into one flat list, one after the other.
std::optional<PvpInfo> UserInfo::GetPvpInfo() {
    std::vector<int> lineUp;
    if (IsThreeTeamGame()) {
        for (const std::vector<int>& slots : multiTeam) lineUp.insert(lineUp.end(), slots.begin(), slots.end());
        if (lineUp.size() < kLadderTeams * kPositionCount) return std::nullopt;
    } else {
        lineUp = GetTeamIdx();
    }
    // Tested before the loop, because each entry is looked up there as a unit.
    if (std::ranges::count(lineUp, kNoUnit) > 0) return std::nullopt;

    PvpInfo snapshot = EmptySnapshot();
    for (int i = 0; i < std::ssize(lineUp); ++i) {
        // The place in the flat list tells slot and team: with 3 positions, entry 7 is slot 1 of
        // team 2. This holds only while every team has exactly kPositionCount slots.
        const auto position = static_cast<ePositionType>(i % kPositionCount);
        snapshot.unitInfos.push_back(SnapshotMember(lineUp[i], position, false, i / kPositionCount));
        // The total is built from the members' snapshot power, so collection bonuses are included.
        snapshot.power += snapshot.unitInfos.back().power;
    }
    return snapshot;
}

std::string UserInfo::GetPvpInfo_Str() {
    const std::optional<PvpInfo> snapshot = GetPvpInfo();
    // An incomplete line-up is written as the word null, so the text is not empty in that case
    // either.
    return snapshot ? snapshot->Serialize() : "null";
}

// Unlike GetPvpInfo this accepts incomplete teams and leaves out what is missing.
PvpInfo UserInfo::GetUserMatchPvpInfo() {
    PvpInfo snapshot = EmptySnapshot();
    for (int teamIdx = 0; teamIdx < std::ssize(matchTeams); ++teamIdx) {
        const std::vector<int>& slots = matchTeams[teamIdx];
        // A team ends at its first empty slot: a unit, a gap and another unit give only the first.
        // The slot number is also the position, so the order within a team matters.
        for (int slot = 0; slot < std::ssize(slots) && slots[slot] != kNoUnit; ++slot) {
            snapshot.unitInfos.push_back(SnapshotMember(slots[slot], static_cast<ePositionType>(slot), true, teamIdx));
        }
    }
    return snapshot;
}
