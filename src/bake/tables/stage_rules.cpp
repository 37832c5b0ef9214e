/*
 * Expands each chapter into ten stages and each stage into one opponent per position, then hands
 * both tables to the sources. Row numbers are computed, not looked up, so the loops must append
 * the rows in exactly the order that these numbers assume. The units must be loaded before, as
 * their count is where the costume sets of the kits begin. Each row is stored with the line of the
 * rule file it came from.
 */
#include "bake/tables/stage_rules.h"

#include <cmath>

namespace bake {
namespace {

// Also the number of a chapter's final stage. Rise divides by one less, so it must be above 1.
constexpr int kStagesPerChapter = 10;
constexpr int kMidStage = 5;

// Points added to a chapter's stat, negative ones to lower it. A team's lean and a position's lean
// add up.
struct StatLean {
    int atk = 0;
    int def = 0;
    int jmp = 0;
    int spd = 0;
};

// What sets the spiker, the blocker and the setter of any team apart.
constexpr StatLean kPositionLeans[kPositionCount] = {{5, -5, 5, 0}, {0, 5, 0, -5}, {-5, 0, -5, 5}};

// A value that rises evenly over the stages of a chapter.
struct Rise {
    int first = 0;
    int last = 0;

    // The name is a prefix: "Stat" reads the columns StatFirst and StatLast.
    void Columns(ColumnVisitor& column, const std::string& name) {
        column(name + "First", first);
        column(name + "Last", last);
    }
    // Stages count from 1, so stage 1 gives exactly the first value and stage 10 the last. From 10
    // to 15, stage 2 gives 10 + round(5 * 1 / 9) = 11. The 1.0 keeps the division from being cut
    // to whole numbers before the rounding.
    int At(int stage) const {
        return first + static_cast<int>(std::lround((last - first) * (stage - 1.0) / (kStagesPerChapter - 1)));
    }
};

// A row of Chapters.csv. It holds no number of its own: its place in the file, counted from 1, is
// the chapter's number.
struct Chapter {
    void Columns(ColumnVisitor& column) {
        column("Map", map);
        column("FinalMap", finalMap);
        stat.Columns(column, "Stat");
        aiRate.Columns(column, "Ai");
        column("Score_End", scoreEnd);
        column("Star2Diff", star2Diff);
        column("Star3Diff", star3Diff);
        gold.Columns(column, "Gold");
        column("MidGems", midGems);
        column("FinalGems", finalGems);
        column("RepeatGold", repeatGold);
        column("RetryPrice", retryPrice);
    }

    int map = 0;
    int finalMap = 0;
    Rise stat;
    Rise aiRate;
    int scoreEnd = 0;
    int star2Diff = 0;
    int star3Diff = 0;
    Rise gold;
    int midGems = 0;
    int finalGems = 0;
    int repeatGold = 0;
    int retryPrice = 0;
};

// A row of Teams.csv. The order of a chapter's rows matters, since the last one is its champion.
struct Team {
    void Columns(ColumnVisitor& column) {
        column("Chapter", chapter);
        column("Name", name);
        column("Kit", kit);
        column("Atk", lean.atk);
        column("Def", lean.def);
        column("Jmp", lean.jmp);
        column("Spd", lean.spd);
    }

    int chapter = 0;
    std::string name;
    int kit = 0;
    StatLean lean;
};

// The row of the team that a stage is played against.
int OpponentOf(const SourceRows<Team>& teams, int chapter, int stage, const SourceLine& where) {
    std::vector<int> rows;
    for (int row = 0; row < std::ssize(teams.rows); ++row) {
        if (teams.rows[row].chapter == chapter) rows.push_back(row);
    }
    // With a single team the modulo below would divide by zero.
    if (rows.size() < 2) throw ContentError(where, "chapter {} needs a champion and at least one other team", chapter);
    // The champion waits for the final stage and the others take turns before it. If a chapter has
    // the rows 7, 8 and 9, stages 1 to 9 play 7, 8, 7 and so on, and stage 10 plays 9.
    return stage == kStagesPerChapter ? rows.back() : rows[(stage - 1) % (rows.size() - 1)];
}

StageData MakeStage(const Chapter& chapter, int chapterNumber, int stage, const Team& team) {
    // Counts from 0 over all chapters: stage 3 of chapter 2 is row 10 + 3 - 1 = 12, and its
    // opponents are the rows 36, 37 and 38.
    const int idx = (chapterNumber - 1) * kStagesPerChapter + stage - 1;
    const bool isFinal = stage == kStagesPerChapter;
    const bool paysGems = isFinal || stage == kMidStage;
    // Holds the middle stage's gems for ordinary stages too, but is used only where paysGems is
    // true.
    const int gems = isFinal ? chapter.finalGems : chapter.midGems;
    return {
        .idx = idx,
        .Chaper = chapterNumber,
        .Stage = stage,
        .Map = isFinal ? chapter.finalMap : chapter.map,
        .Team_0 = idx * kPositionCount,
        .Team_1 = idx * kPositionCount + 1,
        .Team_2 = idx * kPositionCount + 2,
        .Team_name = team.name,
        .Reward_type_first = paysGems ? eMoneyType::GEM : eMoneyType::GOLD,
        .Reward_count_first = paysGems ? gems : chapter.gold.At(stage),
        .Reward_type = eMoneyType::GOLD,
        .Reward_count = chapter.repeatGold,
        .Price_retry = chapter.retryPrice,
        .Score_End = chapter.scoreEnd,
        // A win without a star would unlock nothing.
        .Star1Diff = 1,
        .Star2Diff = chapter.star2Diff,
        .Star3Diff = chapter.star3Diff,
    };
}

// A stat is the chapter's value at this stage plus both leans, without a limit: 40 with a team
// lean of 3 and a role lean of 5 gives 48. The costume sets of the kits are counted from behind as
// many rows as there are units, one per position: with 40 units, kit 2 at position 1 wears set 40
// + 2 * 3 + 1 = 47.
StageUnitData MakeOpponent(const Chapter& chapter, const StageData& stage, const Team& team, int position,
                           int unitCount) {
    const int stat = chapter.stat.At(stage.Stage);
    const StatLean& role = kPositionLeans[position];
    return {
        .idx = stage.Team()[position],
        .PositionType = static_cast<ePositionType>(position),
        .Name = team.name,
        .CostumeSet = unitCount + team.kit * kPositionCount + position,
        .Stat_atk = stat + team.lean.atk + role.atk,
        .Stat_def = stat + team.lean.def + role.def,
        .Stat_jmp = stat + team.lean.jmp + role.jmp,
        .Stat_spd = stat + team.lean.spd + role.spd,
        .AiRateIdx = chapter.aiRate.At(stage.Stage),
    };
}

}  // namespace

void MakeStages(TableSources& sources) {
    const auto chapters = ReadCsv<Chapter>(sources.RuleFile("Chapters.csv"));
    const auto teams = ReadCsv<Team>(sources.RuleFile("Teams.csv"));
    const int unitCount = sources.Get<UnitData>().Count();

    SourceRows<StageData> stages;
    SourceRows<StageUnitData> opponents;
    for (int number = 1; number <= std::ssize(chapters.rows); ++number) {
        const Chapter& chapter = chapters.rows[number - 1];
        const SourceLine& where = chapters.lines[number - 1];
        for (int stage = 1; stage <= kStagesPerChapter; ++stage) {
            const int teamRow = OpponentOf(teams, number, stage, where);
            const Team& team = teams.rows[teamRow];
            stages.rows.push_back(MakeStage(chapter, number, stage, team));
            stages.lines.push_back(where);
            // Appending in the order of positions puts each opponent in the row that its stage's
            // Team_0 to Team_2 name.
            for (int position = 0; position < kPositionCount; ++position) {
                opponents.rows.push_back(MakeOpponent(chapter, stages.rows.back(), team, position, unitCount));
                // A stage points to its chapter's line, but an opponent to its team's, where its
                // name, kit and lean are written.
                opponents.lines.push_back(teams.lines[teamRow]);
            }
        }
    }
    sources.Set(std::move(stages));
    sources.Set(std::move(opponents));
}

}  // namespace bake
