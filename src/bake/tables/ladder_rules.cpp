#include "bake/tables/ladder_rules.h"

#include <algorithm>
#include <numeric>

#include "engine/core/random.h"

namespace bake {
namespace {

constexpr int kRankCount = 1000;
// The bottom of the board plays like the stage that opens the ladder.
constexpr int kWeakestStage = 9;

struct Town {
    void Columns(ColumnVisitor& column) {
        column("Name", name);
        column("Nation", nation);
    }

    std::string name;
    std::string nation;
};

struct Mascot {
    void Columns(ColumnVisitor& column) { column("Name", name); }

    std::string name;
};

eGrade GradeOf(const StageUnitData& player, const Table<UnitGradeData>& grades) {
    const int meanStat = (player.Stat_atk + player.Stat_def + player.Stat_jmp + player.Stat_spd) / kStatusCount;
    eGrade reached = eGrade::D;
    for (const UnitGradeData& grade : grades) {
        if (grade.Stat_basic <= meanStat) reached = grade.Grade;
    }
    return reached;
}

// A team for each stage, with only its strength filled in; strongest first.
std::vector<PvpDummyTeamData> StageTeams(const TableSources& sources) {
    std::vector<PvpDummyTeamData> teams;
    for (int stage = kWeakestStage; stage < sources.Get<StageData>().Count(); ++stage) {
        PvpDummyTeamData team{.StageIdx = stage};
        int* const powers[] = {&team.PowerWS, &team.PowerMB, &team.PowerS};
        for (int position = 0; const int row : sources.Get<StageData>().At(stage).Team()) {
            const StageUnitData& player = sources.Get<StageUnitData>().At(row);
            *powers[position] = PowerOf({player.Stat_atk, player.Stat_def, player.Stat_jmp, player.Stat_spd},
                                        sources.Get<UnitPowerScaleData>().At(position));
            team.UnitGrade[position++] = GradeOf(player, sources.Get<UnitGradeData>());
        }
        teams.push_back(team);
    }
    std::ranges::stable_sort(teams, std::greater(),
                             [](const auto& team) { return team.PowerWS + team.PowerMB + team.PowerS; });
    return teams;
}

// A unit that could have reached the grade.
int PickUnit(const TableSources& sources, ePositionType position, eGrade grade, Random& random) {
    std::vector<int> units;
    for (const UnitData& unit : sources.Get<UnitData>()) {
        if (unit.PositionType == position && unit.Grade <= grade) units.push_back(unit.idx);
    }
    if (units.empty()) {
        throw ContentError(sources.Where(GameTable::UnitData, -1), "no {} starts at grade {} or below",
                           NameOf(position), NameOf(grade));
    }
    return random.Pick(units);
}

}  // namespace

int PowerOf(const std::array<int, kStatusCount>& stats, const UnitPowerScaleData& scale) {
    const auto [attack, defence, jump, speed] = stats;
    return static_cast<int>(scale.AtkRatio * attack + scale.DefRatio * defence + scale.JmpRatio * jump +
                            scale.SpdRatio * speed);
}

void MakeLadderTeams(TableSources& sources) {
    const auto towns = ReadCsv<Town>(sources.RuleFile("LadderTowns.csv"));
    const auto mascots = ReadCsv<Mascot>(sources.RuleFile("LadderMascots.csv"));
    const std::vector<PvpDummyTeamData> stageTeams = StageTeams(sources);

    std::vector<size_t> names(towns.rows.size() * mascots.rows.size());
    std::iota(names.begin(), names.end(), 0);
    if (names.size() < kRankCount || stageTeams.empty()) {
        throw ContentError({sources.RuleFile("LadderTowns.csv")}, "too few names or stages for {} teams", kRankCount);
    }

    // With a fixed seed every machine bakes the same board.
    Random random;
    random.Shuffle(names);
    SourceRows<PvpDummyTeamData> board;
    for (int idx = 0; idx < kRankCount; ++idx) {
        PvpDummyTeamData team = stageTeams[idx * stageTeams.size() / kRankCount];
        team.idx = idx;

        const size_t town = names[idx] % towns.rows.size();
        team.Name = towns.rows[town].name + " " + mascots.rows[names[idx] / towns.rows.size()].name;
        team.Nation = towns.rows[town].nation;

        for (int position = 0; position < kPositionCount; ++position) {
            team.UnitIdx[position] =
                PickUnit(sources, static_cast<ePositionType>(position), team.UnitGrade[position], random);
        }
        // Further teams are the neighbours below on the board, or above near its end.
        const int direction = idx + std::ssize(team.AddtionalTeam) < kRankCount ? 1 : -1;
        for (int neighbour = idx; int& row : team.AddtionalTeam) row = neighbour += direction;

        board.rows.push_back(team);
        board.lines.push_back(towns.lines[town]);
    }
    sources.Set(std::move(board));
}

}  // namespace bake
