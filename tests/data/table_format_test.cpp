/*
 * Checks the path from a table resource to typed rows: cutting the table out of its file, parsing,
 * and loading the whole set. The last two tests need the engine's resources and work on the real
 * tables; the others use short texts.
 */
#include "data/tables/table_format.h"

#include <gmock/gmock.h>

#include "data/data_manager_qd.h"
#include "data/tables/encryptor.h"
#include "engine/io/resources.h"
#include "support/engine_test.h"

namespace {

TEST(TableFormat, TheTableIsCutOutAfterItsLineEndingsAreNormalised) {
    // The result starts at the table's name and loses its last four characters, whatever they are.
    // Here the line ends became two characters each, so just those go. The next text already holds
    // a carriage return and keeps its newlines, so "45" goes with them.
    EXPECT_EQ(CutTableText(GameTable::SlidingInfo, "\xEF\xBB\xBFjunk SlidingInfo@a@b@0|1\n|2\n\n"),
              "SlidingInfo@a@b@0|1\r\n|2");
    EXPECT_EQ(CutTableText(GameTable::SlidingInfo, "\rSlidingInfo@a@b@0|1|2345\n\n"), "SlidingInfo@a@b@0|1|23");
    EXPECT_THROW(CutTableText(GameTable::SlidingInfo, "MirrorData@a@b@END"), Error);
}

TEST(TableFormat, RowsAreKeyedByPositionAndOnlyNumbersAreTrimmed) {
    const GameTables tables = GameData::ParsedData(
        "Unknown@x&TechniqueInfo@@@ 7\r\n| a b "
        "|\v+2\f|extra@8||-3&MirrorData@a@b&AiRateData@@@0|0|0|0|0|0|0|0|.25|5e-1|0");
    const Table<TechniqueInfo>& rows = tables.Get<TechniqueInfo>();
    ASSERT_EQ(rows.Count(), 2);
    EXPECT_EQ(std::tuple(rows.At(0).idx, rows.At(0).Technique, rows.At(0).AddIdx), std::tuple(7, " a b ", 2));
    EXPECT_EQ(std::tuple(rows.At(1).Technique, rows.At(1).AddIdx), std::tuple("", -3));
    // The number 7 in the first cell is only the row's idx; the rows are found under 0 and 1.
    EXPECT_EQ(rows.Find(7), nullptr);
    EXPECT_THROW(rows.At(-1), Error);

    EXPECT_NE(tables.Find(GameTable::MirrorData), nullptr);
    EXPECT_EQ(tables.Get<MirrorData>(GameTable::TechniqueInfo).Count(), 0);
    EXPECT_EQ(tables.Get<AiRateData>().At(0).Rate(eAiRateType::JUMPTOSS), 0.25f);
    EXPECT_EQ(tables.Get<AiRateData>().At(0).Rate(eAiRateType::FAST_ATK), 0.5f);
}

TEST(TableFormat, FaultyTablesThrow) {
    // Among the faults are a decimal comma, an empty number, two signs, a value one above the
    // largest 32-bit int and a table given twice.
    for (const char* text :
         {"SlidingInfo@a", "SlidingInfo@@@0|1", "SlidingInfo@@@0|1,5|2", "SlidingInfo@@@|1|2", "SlidingInfo@@@+-1|1|2",
          "SlidingInfo@@@2147483648|1|2", "SlidingInfo@@&SlidingInfo@@", "SkillDefenceData@@@0|D|Z|1"}) {
        EXPECT_THROW(GameData::ParsedData(text), Error) << text;
    }
}

using TableStore = EngineTest;

TEST_F(TableStore, EveryBakedTableReadsBackToTheTextItCameFrom) {
    DataManagerQD::Load();
    for (const GameTable table : MembersOf<GameTable>()) {
        const std::string text = FormatTableText(table, *DataManagerQD::Tables().Find(table));
        EXPECT_TRUE(text == Encryptor::DecryptBytesFile(NameOf(table))) << NameOf(table);
    }
}

TEST_F(TableStore, OneDamagedResourceLeavesEveryTableEmpty) {
    // Starting from no tables makes the zero count below meaningful: MetaData itself is intact,
    // yet must not appear when another table fails to decode, decrypt or parse.
    DataManagerQD::SetTables({});
    for (const std::string& resource : {std::string("not base64!"), EncodeBase64("half a block"),
                                        Encryptor::Encrypt("CollectionStatusData@@@x@END")}) {
        Service<Resources>().Override("GameData/CollectionStatusData", resource);
        EXPECT_THROW(DataManagerQD::Load(), Error);
        EXPECT_EQ(DataManagerQD::GetTable<MetaData>().Count(), 0);
    }
}

}  // namespace
