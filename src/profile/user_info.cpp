// A new profile, and the stored form of one.
#include "profile/user_info.h"

#include <algorithm>
#include <limits>

#include "app/game_manager.h"
#include "app/version.h"
#include "data/data_manager.h"
#include "engine/core/error.h"
#include "engine/core/fields.h"
#include "engine/core/json.h"
#include "profile/date_text.h"
#include "profile/stored_text.h"
#include "profile/uuid.h"

namespace {

void Require(bool isSound, std::string_view member) {
    if (!isSound) throw Error("\"{}\" does not fit the game's tables", member);
}

template <class Row>
bool IsRow(int position) {
    return DataManagerQD::GetTable<Row>().Has(position);
}

// A ladder or league team, which may have empty slots.
bool IsTeam(const std::vector<int>& team) {
    const auto isSlot = [](int idx) { return idx == UserInfo::kNoUnit || IsRow<UnitData>(idx); };
    return team.size() <= kPositionCount && std::ranges::all_of(team, isSlot);
}

// The main team fields one unit at each position. A short one is replaced by the starting team when it is first read.
bool IsMainTeam(const std::vector<int>& team) {
    const auto positionOf = [](int idx) {
        const UnitData* unit = DataManagerQD::GetTable<UnitData>().Find(idx);
        return unit ? unit->PositionType : ePositionType::Max;
    };
    return team.size() < kPositionCount || std::ranges::equal(team, MembersOf<ePositionType>(), {}, positionOf);
}

void CheckUnit(const UserUnitInfo& unit, int position) {
    Require(unit.idx == position && IsRow<UnitData>(unit.idx), "idx");
    Require(IsRow<UnitGradeData>(ToInt(unit.grade)), "grade");
    Require(unit.status.size() == kStatusCount, "status");
    Require(WearingCostumeInfo::IsValidIdxList(unit.costume), "costume");
    Require(std::ranges::all_of(unit.ability, IsRow<UnitAbilityData>, &AbilitySlot::idx), "ability");
}

// What the rules use as an index must be one, or the lobby would fail on every launch.
void CheckIndices(const UserInfo& profile) {
    int position = 0;
    for (const UserUnitInfo& unit : profile.userUnitInfos) CheckUnit(unit, position++);
    Require(IsMainTeam(profile.team), "team");
    Require(std::ranges::all_of(profile.multiTeam, IsTeam), "multiTeam");
    Require(std::ranges::all_of(profile.matchTeams, IsTeam), "matchTeams");
    Require(IsRow<Attendance7Data>(profile.attend7_idx), "attend7_idx");
    Require(IsRow<Attendance28Data>(profile.attend28_idx), "attend28_idx");
    Require(profile.challenge >= 0 && profile.challenge <= UserInfo::kChallengeLevels, "challenge");
}

// How far another device's clock may be ahead of this one's and still be believed: the width of the world's zones.
const TimeSpan kClockAllowance = TimeSpan::FromDays(2);
constexpr std::string_view kUtcPattern = "yyyy-MM-ddTHH:mm:ssZ";

std::optional<DateTime> ParseUtc(std::string_view text) {
    if (!text.ends_with('Z')) return std::nullopt;
    text.remove_suffix(1);
    return DateTime::Parse(text);
}

// Every reader takes a started team's slots by position, so a short one from an edited save gets empty slots.
void FillShortTeams(UserInfo::TeamList& teams) {
    for (std::vector<int>& team : teams) {
        if (!team.empty() && team.size() < kPositionCount) team.resize(kPositionCount, UserInfo::kNoUnit);
    }
}

}  // namespace

UserInfo::UserInfo() {
    const DataManager& data = DataManager::Instance();
    AddGold(data.meta_initCurrency.at(0), false);
    AddGem(data.meta_initCurrency.at(1), false);
    stamina_pvp3 = data.GetMetaPvpStaminaMax(3);
    stamina_pvp = data.GetMetaPvpStaminaMax(1);
    user_id = UUID::CreateShortId();
    install_date = GameManager::Instance().Now().ToString("yyyy-MM-dd HH:mm:ss");
    install_version = kAppVersion;
}

std::unique_ptr<UserInfo> UserInfo::Parse(std::string_view json) {
    if (HoldsNoRecord(json)) return nullptr;
    auto profile = std::make_unique<UserInfo>();
    ReadJsonText(json, profile.get(), FieldTypeOf<UserInfo>());
    CheckIndices(*profile);
    FillShortTeams(profile->multiTeam);
    FillShortTeams(profile->matchTeams);
    return profile;
}

void UserInfo::StampSaveTime(DateTime local, DateTime utc) {
    lastSaveTime = local.ToString();
    lastSaveTimeUtc = utc.ToString(kUtcPattern);
    if (saveCount < std::numeric_limits<int>::max()) ++saveCount;
}

std::weak_ordering UserInfo::CompareSaveTimes(const UserInfo& a, const UserInfo& b) {
    if (a.saveCount > 0 && b.saveCount > 0 && a.saveCount != b.saveCount) return a.saveCount <=> b.saveCount;
    const std::optional<DateTime> utcA = ParseUtc(a.lastSaveTimeUtc);
    const std::optional<DateTime> utcB = ParseUtc(b.lastSaveTimeUtc);
    if (utcA && utcB) return *utcA <=> *utcB;
    return FromDateText(a.lastSaveTime) <=> FromDateText(b.lastSaveTime);
}

std::string UserInfo::FindUnreachable(DateTime now, DateTime utcNow) const {
    if (FromDateText(lastSaveTime) > now + kClockAllowance) return "lastSaveTime";
    if (ParseUtc(lastSaveTimeUtc).value_or(DateTime::Earliest()) > utcNow + kClockAllowance) return "lastSaveTimeUtc";
    // Spends stop at zero and gains at the top of the range, so none of these is ever below zero.
    const std::pair<std::string_view, int64_t> counts[] = {
        {"gold", gold},
        {"gem", gem},
        {"paidGold", paidGold},
        {"paidGem", paidGem},
        {"totalSpendGold", totalSpendGold},
        {"totalSpendGem", totalSpendGem},
        {"totalSpendPaidGold", totalSpendPaidGold},
        {"totalSpendPaidGem", totalSpendPaidGem},
        {"stamina_pvp", stamina_pvp},
        {"stamina_pvp3", stamina_pvp3},
        {"userMatch3vs3Energy", userMatch3vs3Energy},
        {"userMatch5vs5Ticket", userMatch5vs5Ticket},
        {"userMatch7vs7Ticket", userMatch7vs7Ticket},
        {"userMatch9vs9Ticket", userMatch9vs9Ticket},
        {"saveCount", saveCount},
        {"total_ad_amount", total_ad_amount},
        {"total_ad_view_count", total_ad_view_count},
    };
    for (const auto& [member, count] : counts) {
        if (count < 0) return std::string(member);
    }
    for (const UserUnitInfo& unit : userUnitInfos) {
        if (unit.piece < 0 || std::ranges::any_of(unit.status, [](int stat) { return stat < 0; }))
            return "userUnitInfos";
    }
    return {};
}

std::string UserInfo::Serialize() const { return ToJson(*this); }

std::unique_ptr<UserInfo> UserInfo::Memberwise() const { return std::unique_ptr<UserInfo>(new UserInfo(*this)); }
