/*
 * Draws the league's clubs and returns them as JSON grouped by room grade. One ClubMaker with one
 * random generator serves all the grades, so each draw shifts those after it: adding, dropping or
 * reordering a random call changes the clubs that follow. A club takes its name, nation and kit
 * from one ladder team, and its units from shuffled rosters, one per position. The sources must
 * already hold the stages and the ladder teams.
 */
#include "bake/tables/league_opponents.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "bake/tables/ladder_rules.h"
#include "engine/core/json.h"
#include "engine/core/random.h"

namespace bake {
namespace {

constexpr int kClubsPerGrade = 10;
constexpr int kTeamCount = 9;
// What one trained level adds to a stat.
constexpr int kStatStep = 5;
// A player's room goes by the one best unit, so a club gets weaker down its list: by a grade every so many teams.
constexpr int kTeamsPerGrade = 2;

class ClubMaker {
public:
    // Keeps only a reference, so the sources must outlive the maker.
    explicit ClubMaker(const TableSources& sources) : sources(sources) {}

    Json Make(eGrade room) {
        const auto& standIns = sources.Get<PvpDummyTeamData>();
        const PvpDummyTeamData& model = standIns.At(random.Range(0, standIns.Count()));
        // The kit is the one worn by the first opponent of the stage that the ladder team was
        // borrowed from.
        const StageUnitData& wearer =
            sources.Get<StageUnitData>().At(sources.Get<StageData>().At(model.StageIdx).Team()[0]);
        const CostumeSetData& kit = sources.Get<CostumeSetData>().At(wearer.CostumeSet);

        std::array<std::vector<const UnitData*>, kPositionCount> rosters;
        for (int position = 0; position < kPositionCount; ++position) {
            rosters[position] = Roster(static_cast<ePositionType>(position), room);
        }
        // The list is flat, team by team and position by position within a team, so the unit of
        // team t at position p stands at t * kPositionCount + p.
        Json units = Json::array();
        for (int team = 0; team < kTeamCount; ++team) {
            for (const auto& roster : rosters) {
                // A roster shorter than the club starts again: with four units, team 4 fields the
                // unit of team 0. Roster never returns an empty list, so the modulo has a divisor.
                const UnitData& unit = *roster.at(team % roster.size());
                units.push_back(Member(unit, GradeOf(unit, team, room), kit));
            }
        }
        return {{"rank", 0}, {"name", model.Name}, {"nation", model.Nation}, {"power", 0}, {"unitInfos", units}};
    }

private:
    // Those that a player of that room could own come first.
    std::vector<const UnitData*> Roster(ePositionType position, eGrade room) {
        std::vector<const UnitData*> roster;
        for (const UnitData& unit : sources.Get<UnitData>()) {
            if (unit.PositionType == position) roster.push_back(&unit);
        }
        if (roster.empty())
            throw ContentError(sources.Where(GameTable::UnitData, -1), "no unit is a {}", NameOf(position));
        random.Shuffle(roster);
        // Units up to the room's grade all get the room as their key, so the stable sort leaves
        // them in shuffled order. Those above it follow, lowest grade first. For a room of 2, the
        // shuffled grades 0, 4, 2, 3 become 0, 2, 3, 4.
        std::ranges::stable_sort(roster, {}, [room](const UnitData* unit) { return std::max(unit->Grade, room); });
        return roster;
    }

    eGrade GradeOf(const UnitData& unit, int team, eGrade room) {
        // In a room of grade 4, team 5 drops by 5 / 2 = 2 or by one more, which gives grade 2 or
        // 1. A unit is then raised to its own grade if that is higher, but not above the room,
        // even if its own grade is.
        const int drop = team / kTeamsPerGrade + random.Range(0, 2);
        return static_cast<eGrade>(std::min(std::max(ToInt(room) - drop, ToInt(unit.Grade)), ToInt(room)));
    }

    Json Member(const UnitData& unit, eGrade grade, const CostumeSetData& kit) {
        const std::array<int, kStatusCount> stats = TrainedStats(grade);
        return {{"unitIdx", unit.idx},
                {"grade", ToInt(grade)},
                {"costume", Costume(unit, kit)},
                {"status", stats},
                {"rate", Rates(unit, grade)},
                {"power", PowerOf(stats, sources.Get<UnitPowerScaleData>().At(ToInt(unit.PositionType)))}};
    }

    // Up to half of the grade's levels.
    std::array<int, kStatusCount> TrainedStats(eGrade grade) {
        const UnitGradeData& row = sources.Get<UnitGradeData>().At(ToInt(grade));
        std::array<int, kStatusCount> stats;
        stats.fill(row.Stat_basic);
        // The division rounds down, so a maximum level of 9 gives 0 to 4 levels. Each goes to a
        // random stat, and one that falls on a stat already at its maximum is lost.
        for (int levels = random.Range(0, row.Stat_max_level / 2 + 1); levels > 0; --levels) {
            int& stat = random.Pick(stats);
            stat = std::min(stat + kStatStep, row.Stat_max);
        }
        return stats;
    }

    // The unit's own looks in the club's kit.
    std::vector<int> Costume(const UnitData& unit, const CostumeSetData& kit) const {
        // A copy, so that putting on the kit leaves the table's own set as it is.
        CostumeSetData set = sources.Get<CostumeSetData>().At(unit.CostumeSet);
        set.Cos_Outfit_Top = kit.Cos_Outfit_Top;
        set.Cos_Outfit_Bot = kit.Cos_Outfit_Bot;
        set.Cos_Outfit_One = kit.Cos_Outfit_One;

        const auto& costumes = sources.Get<CostumeData>();
        std::vector<int> rows;
        for (const std::string& key : set.Keys()) {
            const auto found = std::ranges::find(costumes, key, &CostumeData::Key);
            // A key without a costume still takes its place as -1, so that the later parts keep
            // their positions in the list.
            rows.push_back(found == costumes.end() ? -1 : found->idx);
        }
        return rows;
    }

    std::vector<float> Rates(const UnitData& unit, eGrade grade) const {
        // The rates follow the grade that the unit plays at in the club, which may differ from the
        // unit's own.
        const int row = sources.Get<UnitGradeAiRateData>().At(unit.idx).AiRateIdx.at(ToInt(grade));
        std::vector<float> rates;
        rates.reserve(kAiRateCount);
        for (int rate = 0; rate < kAiRateCount; ++rate) {
            rates.push_back(sources.Get<AiRateData>().At(row).Rate(static_cast<eAiRateType>(rate)));
        }
        return rates;
    }

    const TableSources& sources;
    // With a fixed seed every machine bakes the same clubs.
    Random random;
};

}  // namespace

std::string MakeLeagueOpponents(const TableSources& sources) {
    ClubMaker maker(sources);
    Json byGrade;
    for (int rank = 0; rank < kGradeCount; ++rank) {
        const auto grade = static_cast<eGrade>(rank);
        Json clubs;
        for (int club = 0; club < kClubsPerGrade; ++club) clubs.push_back(maker.Make(grade));
        byGrade[std::string(NameOf(grade))] = {{"rank", rank}, {"clubs", std::move(clubs)}};
    }
    return PrintJson(byGrade);
}

}  // namespace bake
