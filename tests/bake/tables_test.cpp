/*
 * Covers the way from table and text sources to checked game data. The first tests feed small CSV
 * and text files to the readers and compare the stored form or the error. The next ones spoil one
 * place in the shipped tables and expect exactly the problems that follow, which requires the
 * shipped tables to have none themselves. The last test reads the shipped ladder and checks the
 * rules that its thousand teams must keep together.
 */
#include <set>

#include <gmock/gmock.h>

#include "bake/tables/checks/name_checks.h"
#include "bake/tables/checks/table_checks.h"
#include "bake/tables/ladder_rules.h"
#include "data/tables/table_format.h"

namespace bake {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

// The build has to define this macro as the path of the game's content folder, since the later
// tests read the real tables and texts from there.
const Path kContent = THIRDTOUCH_CONTENT;

class TableSourceTest : public testing::Test {
protected:
    Path Write(const std::string& name, std::string_view text) {
        WriteFile(folder / name, text);
        return folder / name;
    }

    TemporaryFolder folder;
};

TEST_F(TableSourceTest, RampsSpreadALineOverRowsAndEnumerationsAreStoredInTheirForm) {
    const auto source = ReadCsv<SkillSupportGuageData>(
        Write("a.csv", "# Note\nGrade, Repeat, Ratio, UnitIdx\nB..S, 3, 0.1..0.2, 7..4\n\nD, , , 9\n"));
    // Repeat 3 turns the first line into three rows: grades B, A, S, ratios 0.1, 0.15, 0.2, and
    // units 7, 5.5, 4, where 5.5 is stored as 6. The D line has no Repeat and gives one row, with
    // its empty ratio as 0.
    EXPECT_EQ(FormatTableText(GameTable::SkillSupportGuageData, Table(source.rows)),
              "SkillSupportGuageData@rows@4@0|7|B|0.1@1|6|A|0.15@2|4|S|0.2@3|9|D|0@END");
    EXPECT_EQ(source.lines[2].line, 3);
    EXPECT_EQ(source.lines[3].line, 5);

    const auto days = ReadCsv<Attendance28Data>(Write("b.csv", "MoneyType,Value\nTICKET,2\n"));
    // This enumeration is stored as a number, while Grade above is stored by its letter.
    EXPECT_THAT(FormatTableText(GameTable::Attendance28Data, Table(days.rows)), EndsWith("@0|2|0|2@END"));
}

TEST_F(TableSourceTest, AMalformedSourceNamesItsLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"Value\n1.5", "Value: \"1.5\" is not an integer"},
        {"Valeu\n1", "no column Valeu"},
        {"Value,Timer\n1", "1 cells for 2 columns"},
        {"MoneyType\nSILVER", "no member SILVER"},
        {"MoneyType\n8", "no member 8"},
        {"AddType\na@b", "separators"},
        {"Value\n1..5", "needs a Repeat"},
        {"idx\n1", "idx is 1 in row 0"},
    };
    for (const auto& [text, message] : cases) {
        const Path file = Write("a.csv", text);
        EXPECT_THAT([&] { ReadCsv<AttendanceTimeData>(file); },
                    ThrowsMessage<ContentError>(AllOf(HasSubstr("a.csv:2: "), HasSubstr(message))));
    }
}

TEST_F(TableSourceTest, TextsBecomeEntriesAndMustAgreeWithEnglish) {
    const TextFile english(Write("EN.txt", "# Note\nA = {0} of {1:N0}\nB = x = y\\nz\nC = {0}\n"));
    // Only the first equals sign separates key and text, so B keeps its second one, and a written
    // \n becomes a real line break. The resource puts $ after a key and | after a text.
    EXPECT_EQ(english.ToResource(), "A${0} of {1:N0}|B$x = y\nz|C${0}|");

    Problems problems;
    // A is accepted although its placeholders come in another order. C uses {1} where English has
    // {0}. A missing text is reported at its English line, because the translation has no line to
    // point to.
    TextFile(Write("DE.txt", "A = {1:N0}: {0}\nC = {1}\nD = d\n")).CompareWith(english, problems);
    EXPECT_THAT(problems.messages,
                ElementsAre(EndsWith("EN.txt:3: B is missing from DE.txt"),
                            HasSubstr("DE.txt:2: the placeholders of C"), EndsWith("DE.txt:3: D has no English text")));

    // The second line is at fault each time: a repeated key, the two characters that the resource
    // uses as separators, and a line with no equals sign.
    for (const char* faulty : {"A = a\nA = b", "A = a\nB = 5$", "A = a\nB = x|y", "A = a\nB"}) {
        const Path file = Write("FR.txt", faulty);
        EXPECT_THAT([&] { TextFile{file}; }, ThrowsMessage<ContentError>(HasSubstr("FR.txt:2: ")));
    }
}

// Spoils the game's own tables in one place at a time.
class TableCheckTest : public testing::Test {
protected:
    template <class Row, class Edit>
    std::vector<std::string> ProblemsAfter(Edit edit) {
        SourceRows<Row> source;
        for (const Row& row : shipped.Get<Row>()) {
            source.rows.push_back(row);
            // The invented line is the row's idx plus 100, so a problem in row 7 reads source:107
            // and shows that lines are carried through to the message.
            source.lines.push_back({"source", row.idx + 100});
        }
        edit(source.rows);
        // The edit goes into a copy, so the shipped tables stay whole and each call starts from
        // them again.
        TableSources sources = shipped;
        sources.Set(source);

        Problems problems;
        Checker check(sources, problems);
        CheckTables(check);
        CheckTextKeys(check, english);
        return problems.messages;
    }

    const TableSources shipped{kContent / "tables"};
    const TextFile english{TextFile::PathOf(kContent, Language::EN)};
};

TEST_F(TableCheckTest, BrokenReferencesNameTheirRow) {
    EXPECT_THAT(ProblemsAfter<StageData>([](auto& rows) { rows[7].Team_1 = 5000; }),
                ElementsAre("source:107: StageData row 7: StageUnitData has no row 5000"));
    // -1 is accepted as no team here, but the trajectory of this skill below must be a real row.
    EXPECT_THAT(ProblemsAfter<StageData>([](auto& rows) { rows[7].Team_1 = -1; }), IsEmpty());
    EXPECT_THAT(ProblemsAfter<SkillData>([](auto& rows) { rows[2].TrajectoryIdx = -1; }),
                ElementsAre(HasSubstr("SkillData row 2: ")));
    // The hair is an existing costume, so the reference itself holds. It is refused because it is
    // not of the hat's kind.
    EXPECT_THAT(ProblemsAfter<CostumeSetData>([](auto& rows) { rows[1].Cos_Acc_Hat = rows[1].Cos_Hair; }),
                ElementsAre(HasSubstr("row 1: no ACC_HAT costume")));
    EXPECT_THAT(ProblemsAfter<MetaData>([](auto& rows) { rows[16].Param[1] = "2"; }),
                ElementsAre(EndsWith("MetaData row 16: TICKET 2 names no draw pool")));
    EXPECT_THAT(ProblemsAfter<MetaData>([](auto& rows) { rows[28].Param[0] = "8"; }), IsEmpty());
    EXPECT_THAT(ProblemsAfter<MetaData>([](auto& rows) { rows[28].Param[1] = "0"; }),
                ElementsAre(EndsWith("MetaData row 28: a point needs a time and a price above 0")));
    EXPECT_THAT(ProblemsAfter<RankingRewardData>([](auto& rows) { rows[4].RewardType = eMoneyType::STAMINA; }),
                ElementsAre(EndsWith("RankingRewardData row 4: cannot grant STAMINA")));
    EXPECT_THAT(ProblemsAfter<UnitData>([](auto& rows) { rows[3].Name = "Nobody"; }),
                ElementsAre(EndsWith("UnitData row 3: Nobody is missing from the texts")));
}

TEST_F(TableCheckTest, RangesMustMeetAndKeysMustBeThere) {
    // Moving the lower bound of a row up by one leaves a value that no row covers, and moving it
    // down by one makes two rows claim the same value.
    EXPECT_THAT(ProblemsAfter<StatJumpData>([](auto& rows) { ++rows[4].StatusMin; }),
                ElementsAre(HasSubstr("StatJumpData row 4: leaves a gap")));
    EXPECT_THAT(ProblemsAfter<StatJumpData>([](auto& rows) { --rows[4].StatusMin; }),
                ElementsAre(HasSubstr("StatJumpData row 4: overlaps")));
    // The last row covers the single rank 1001, so without it the gap begins and ends there.
    EXPECT_THAT(ProblemsAfter<PvpMatchRangeData>([](auto& rows) { rows.pop_back(); }),
                ElementsAre(EndsWith("gap at TeamCount 3, rank 1001 to 1001")));
    EXPECT_THAT(ProblemsAfter<BallFxData>([](auto& rows) { rows.pop_back(); }),
                ElementsAre(HasSubstr("needs one row for BLOCKING_LV3")));
    // Param counts from 0 in code, while the message uses the column's name, which counts from 1.
    EXPECT_THAT(ProblemsAfter<MetaData>([](auto& rows) { rows[26].Param[3] = "x"; }),
                ElementsAre(HasSubstr("MetaData row 26: Param_4")));
}

// A stand-in team plays as the units on its cards and wears its stage opponents' kits, skins and hair: they must agree.
TEST_F(TableCheckTest, TheLadderHasAThousandDifferentTeamsFallingFromTheStrongestThatLookLikeTheirUnits) {
    const Table<PvpDummyTeamData>& board = shipped.Get<PvpDummyTeamData>();
    const Table<CostumeSetData>& sets = shipped.Get<CostumeSetData>();
    const auto power = [](const PvpDummyTeamData& team) { return team.PowerWS + team.PowerMB + team.PowerS; };
    std::set<std::string> names;
    std::set<std::array<int, kPositionCount>> lineups;
    std::set<int> powers;
    for (const PvpDummyTeamData& team : board) {
        names.insert(team.Name);
        powers.insert(power(team));
        lineups.insert(team.UnitIdx);
        // Teams must not get stronger going down, and row 0 is compared with itself. Together with
        // the thousand different powers counted below, this means that each team is strictly
        // weaker than the one before it.
        ASSERT_LE(power(team), power(board.At(std::max(team.idx - 1, 0))));
        if (team.idx > 0) {
            ASSERT_NE(team.UnitIdx, board.At(team.idx - 1).UnitIdx) << team.idx;
        }
        // The further teams of a series must be rows of this board and not the team itself.
        for (const int other : team.AddtionalTeam) ASSERT_TRUE(board.Has(other) && other != team.idx);
        // A three-team series has more than three players, but for the few units that a D team can field.
        if (team.UnitGrade[0] > eGrade::D) {
            ASSERT_NE(board.At(team.AddtionalTeam[0]).UnitIdx, team.UnitIdx) << team.idx;
        }

        const StageData& stage = shipped.Get<StageData>().At(team.StageIdx);
        int playedPower = 0;
        for (int position = 0; position < kPositionCount; ++position) {
            const StageUnitData& player = shipped.Get<StageUnitData>().At(stage.Team()[position]);
            // The power is worked out again from the stats of the stage's players, each weighted
            // by the scale of its position, and does not rely on the figures on the card.
            playedPower += PowerOf({player.Stat_atk, player.Stat_def, player.Stat_jmp, player.Stat_spd},
                                   shipped.Get<UnitPowerScaleData>().At(position));
            const UnitData& unit = shipped.Get<UnitData>().At(team.UnitIdx[position]);
            // A unit has to stand in the position it is made for, and its grade may be lower than
            // the card shows but not higher.
            ASSERT_TRUE(ToInt(unit.PositionType) == position && unit.Grade <= team.UnitGrade[position]);
            const CostumeSetData& worn = sets.At(shipped.Get<StageUnitData>().At(stage.Team()[position]).CostumeSet);
            const CostumeSetData& own = sets.At(unit.CostumeSet);
            ASSERT_EQ(worn.SkinIdx, own.SkinIdx) << team.idx;
            ASSERT_EQ(worn.Cos_Hair, own.Cos_Hair) << team.idx;
        }
        // The power on the card is what the team plays with, give or take a level of stats.
        ASSERT_NEAR(power(team), playedPower, playedPower * 0.07) << team.idx;
    }
    // The sets drop duplicates, so a size of 1000 means that no name or power occurs twice.
    // Lineups may repeat, as long as there are at least 20 and neighbours differ.
    EXPECT_EQ(names.size(), 1000u);
    EXPECT_EQ(powers.size(), 1000u);
    EXPECT_GE(lineups.size(), 20u);
    EXPECT_EQ(board.At(0).UnitGrade[0], eGrade::SSS);
    EXPECT_EQ(board.At(999).UnitGrade[0], eGrade::D);

    // What a new player and a champion are offered: the ranks from 940 on, and the top ones.
    const auto lineupsOf = [&](int first, int last) {
        std::set<std::array<int, kPositionCount>> seen;
        for (int idx = first; idx <= last; ++idx) seen.insert(board.At(idx).UnitIdx);
        return seen.size();
    };
    EXPECT_GE(lineupsOf(940, 999), 3u);
    EXPECT_GE(lineupsOf(0, 5), 3u);
}

}  // namespace
}  // namespace bake
