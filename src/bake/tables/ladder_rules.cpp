#include "bake/tables/ladder_rules.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>

#include "engine/core/random.h"

namespace bake {
namespace {

constexpr int kRankCount = 1000;
// The board borrows the stage that opens the ladder and those after it.
constexpr int kWeakestStage = 9;
// How many stage teams of about a rank's power it takes turns among, and how far from its power they may be, but for
// the nearest.
constexpr int kNeighbourCount = 4;
constexpr double kPlaceSpread = 0.05;
// How far the power of a series' further teams may be from the first team's.
constexpr double kSeriesPowerSpread = 0.15;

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

int TotalPower(const PvpDummyTeamData& team) { return team.PowerWS + team.PowerMB + team.PowerS; }

// The unit whose own skin and hair a stage opponent wears, if a player could have brought it to that grade. A stand-in
// team plays as such units, so that on the court it looks like the athletes on its cards.
std::optional<int> AthleteOf(const TableSources& sources, const StageUnitData& player, ePositionType position,
                             eGrade grade) {
    const Table<CostumeSetData>& sets = sources.Get<CostumeSetData>();
    const CostumeSetData& worn = sets.At(player.CostumeSet);
    for (const UnitData& unit : sources.Get<UnitData>()) {
        const CostumeSetData& own = sets.At(unit.CostumeSet);
        if (unit.PositionType == position && unit.Grade <= grade && own.SkinIdx == worn.SkinIdx &&
            own.Cos_Hair == worn.Cos_Hair) {
            return unit.idx;
        }
    }
    return std::nullopt;
}

// A team for each stage whose opponents all look like units, without name or further teams; strongest first.
std::vector<PvpDummyTeamData> StageTeams(const TableSources& sources) {
    std::vector<PvpDummyTeamData> teams;
    for (int stage = kWeakestStage; stage < sources.Get<StageData>().Count(); ++stage) {
        PvpDummyTeamData team{.StageIdx = stage};
        int* const powers[] = {&team.PowerWS, &team.PowerMB, &team.PowerS};
        bool looksLikeUnits = true;
        for (int position = 0; const int row : sources.Get<StageData>().At(stage).Team()) {
            const StageUnitData& player = sources.Get<StageUnitData>().At(row);
            *powers[position] = PowerOf({player.Stat_atk, player.Stat_def, player.Stat_jmp, player.Stat_spd},
                                        sources.Get<UnitPowerScaleData>().At(position));
            team.UnitGrade[position] = GradeOf(player, sources.Get<UnitGradeData>());
            const std::optional<int> unit =
                AthleteOf(sources, player, static_cast<ePositionType>(position), team.UnitGrade[position]);
            looksLikeUnits = looksLikeUnits && unit;
            team.UnitIdx[position++] = unit.value_or(-1);
        }
        if (looksLikeUnits) teams.push_back(team);
    }
    std::ranges::stable_sort(teams, std::greater(), TotalPower);
    return teams;
}

// Further teams are the nearest below on the board, or above near its ends, that field other units and are about as
// strong, so that the rounds of a series are not all played by the same three. The bottom of the board has too few
// units for that, as a player's D team has.
void AddFurtherTeams(std::vector<PvpDummyTeamData>& board) {
    const int count = std::ssize(board);
    for (PvpDummyTeamData& team : board) {
        const int wanted = std::ssize(team.AddtionalTeam);
        const int direction = team.idx + wanted < count ? 1 : -1;
        const auto isAsStrong = [&](const PvpDummyTeamData& other) {
            return std::abs(TotalPower(other) - TotalPower(team)) <= TotalPower(team) * kSeriesPowerSpread;
        };
        std::vector<int> rows;
        std::vector<std::array<int, kPositionCount>> fielded{team.UnitIdx};
        for (const int way : {direction, -direction}) {
            for (int row = team.idx + way;
                 row >= 0 && row < count && std::ssize(rows) < wanted && isAsStrong(board[row]); row += way) {
                if (std::ranges::find(fielded, board[row].UnitIdx) != fielded.end()) continue;
                fielded.push_back(board[row].UnitIdx);
                rows.push_back(row);
            }
        }
        for (int row = team.idx + direction; std::ssize(rows) < wanted; row += direction) {
            if (std::ranges::find(rows, row) == rows.end()) rows.push_back(row);
        }
        std::ranges::copy(rows, team.AddtionalTeam.begin());
    }
}

// A rank's place on the board, in power: the board falls evenly through the stage teams, strongest first.
double PlaceOf(const std::vector<PvpDummyTeamData>& stageTeams, int idx) {
    const double at = static_cast<double>(idx) * (std::ssize(stageTeams) - 1) / (kRankCount - 1);
    const size_t upper = static_cast<size_t>(at);
    const size_t lower = std::min(upper + 1, stageTeams.size() - 1);
    return TotalPower(stageTeams[upper]) +
           (at - upper) * (TotalPower(stageTeams[lower]) - TotalPower(stageTeams[upper]));
}

// Players of about the same power stand side by side on a real board, so a rank takes turns among the stage teams
// nearest its place that field another lineup than the rank above it. Rank 1 is the strongest.
PvpDummyTeamData TeamAt(const std::vector<PvpDummyTeamData>& stageTeams, int idx,
                        const std::optional<std::array<int, kPositionCount>>& above) {
    const double place = PlaceOf(stageTeams, idx);
    const auto distance = [&](size_t i) { return std::abs(TotalPower(stageTeams[i]) - place); };
    std::vector<size_t> nearest(stageTeams.size());
    std::iota(nearest.begin(), nearest.end(), 0);
    std::erase_if(nearest, [&](size_t i) { return stageTeams[i].UnitIdx == above; });
    std::ranges::stable_sort(nearest, {}, distance);
    nearest.resize(std::min<size_t>(nearest.size(), kNeighbourCount));
    while (nearest.size() > 1 && distance(nearest.back()) > place * kPlaceSpread) nearest.pop_back();
    std::ranges::sort(nearest);
    return stageTeams[nearest[idx % nearest.size()]];
}

// The board shows the power of a rank's place, shared out as its team's is, so that no two ranks look alike. It is
// the power of a stage team near by, so it differs little from what the team's stats amount to.
void ShowPower(PvpDummyTeamData& team, int place) {
    const double scale = static_cast<double>(place) / TotalPower(team);
    team.PowerWS = static_cast<int>(team.PowerWS * scale);
    team.PowerMB = static_cast<int>(team.PowerMB * scale);
    team.PowerS = place - team.PowerWS - team.PowerMB;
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
    if (names.size() < kRankCount || std::ssize(stageTeams) < kNeighbourCount) {
        throw ContentError({sources.RuleFile("LadderTowns.csv")},
                           "too few names, or stages whose opponents look like units, for {} teams", kRankCount);
    }

    // With a fixed seed every machine bakes the same board.
    Random random;
    random.Shuffle(names);
    SourceRows<PvpDummyTeamData> board;
    for (int idx = 0; idx < kRankCount; ++idx) {
        const std::optional<std::array<int, kPositionCount>> above =
            board.rows.empty() ? std::nullopt : std::optional(board.rows.back().UnitIdx);
        PvpDummyTeamData team = TeamAt(stageTeams, idx, above);
        team.idx = idx;
        ShowPower(team, static_cast<int>(PlaceOf(stageTeams, idx)));

        const size_t town = names[idx] % towns.rows.size();
        team.Name = towns.rows[town].name + " " + mascots.rows[names[idx] / towns.rows.size()].name;
        team.Nation = towns.rows[town].nation;

        board.rows.push_back(team);
        board.lines.push_back(towns.lines[town]);
    }
    AddFurtherTeams(board.rows);
    sources.Set(std::move(board));
}

}  // namespace bake
