/*
 * Pins the exact results of small shared helpers, from number texts and rounding to colours and
 * canvas positions. Most tests call a helper and compare its answer with a literal, so even
 * odd-looking values are behaviour that callers may rely on. The storage and costume tests instead
 * first put state into the preferences or the data tables, then read it back through the helpers.
 */
#include "app/kt_util.h"

#include <set>

#include <gmock/gmock.h>

#include "data/data_manager_qd.h"
#include "data/tables/costume_rows.h"
#include "profile/pvp_info.h"
#include "profile/wearing_costume_info.h"
#include "support/engine_test.h"

namespace {

using KtUtilTest = EngineTest;

// Fields lets the serialisers reach scores by name, and the defaulted equality lets a test compare
// the whole record after a round trip.
struct Record {
    void Fields(FieldVisitor& field) { field("scores", scores); }
    bool operator==(const Record&) const = default;
    std::vector<int> scores;
};

}  // namespace

TEST_F(KtUtilTest, NumberTexts) {
    // Shortening cuts digits off instead of rounding them: 99999 becomes 99.9k, not 100k, and 1234
    // is still left whole.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"1", "1", "1"},
        {"1234", "1234", "1,234"},
        {"99999", "99.9k", "99,999"},
        {"123456", "123k", "123,456"},
        {"1234567", "1.2m", "1,234,567"},
        {"2300000", "2.2m", "2,300,000"},  // The quotient is narrowed to a float just below 2.3.
        {"5000000000000", "5t", "5,000,000,000,000"},
        {"-123", "-123", "-,123"}};
    for (const auto& [number, shortText, grouped] : cases) {
        EXPECT_EQ(KtUtil::ConvertKMBT(number), shortText);
        EXPECT_EQ(KtUtil::CashComma(number), grouped);
    }
}

TEST_F(KtUtilTest, RoundingAndRatios) {
    // Halves go to the even neighbour: 1.25 lies exactly between 1.2 and 1.3 and gives 1.2, while
    // 3.5 gives 4 and -2.5 gives -2.
    EXPECT_EQ(KtUtil::Round(1.25f, 1), 1.2f);
    EXPECT_EQ(KtUtil::Round(3.5, 0), 4);
    EXPECT_EQ(KtUtil::Round(-2.5, 0), -2);
    EXPECT_FLOAT_EQ(KtUtil::RelativeRatioOfBoth(0, 10, 0, 0, 100), 0.00001f);
    EXPECT_FLOAT_EQ(KtUtil::RelativeRatioOfBoth(2, 4, 5, 10, 20), 25);
    // A range from 2 to 2 has no width, so the answer is 0 instead of a division by zero.
    EXPECT_EQ(KtUtil::InverseLerp(2, 2, 5), 0);
}

TEST_F(KtUtilTest, RandomNumbersIncludeTheMaximumAndSkipTheExcluded) {
    // The repeated 1 and the 9 outside the range must do no harm. Of the six numbers from -2 to 3
    // that leaves -1, 2 and 3, and 200 draws are enough to see each of them.
    const std::vector<int> excluded = {1, -2, 0, 1, 9};
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(KtUtil::GetRandomNum(-2, 3, excluded));
    EXPECT_THAT(seen, testing::ElementsAre(-1, 2, 3));
    // Both 0 and 1 are excluded, so there is nothing left to draw.
    EXPECT_THROW(KtUtil::GetRandomNum(0, 1, excluded), Error);
}

TEST_F(KtUtilTest, VersionsCompareByNumber) {
    // A part that is absent counts as 0, and parts compare as numbers, so 10 beats 9 although its
    // text sorts lower.
    EXPECT_EQ(KtUtil::CompareVersions("1.2", "1.2.0"), 0);
    EXPECT_EQ(KtUtil::CompareVersions("1.10", "1.9"), 1);
    EXPECT_EQ(KtUtil::CompareVersions("1.0", "1.0.1"), -1);
    for (const char* version : {"", "1..2", "1.x"}) EXPECT_THROW(KtUtil::ParseVersion(version), Error) << version;
}

TEST_F(KtUtilTest, NamesAndColours) {
    // Each digit of a short colour is doubled, so F008 reads as FF, 00, 00, 88.
    EXPECT_EQ(KtUtil::ConvertColor("F008"), KtUtil::ConvertColor("ff000088"));
    EXPECT_EQ(KtUtil::ConvertColor("F00", 0.5f), (Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(KtUtil::GetGradeUIItemName("SS", 4), "grade_back_ss");
    EXPECT_EQ(KtUtil::GetGradeUIItemName("NONE", 4), "");
    EXPECT_EQ(KtUtil::GetGradeColor_Equipment(7), "");
    EXPECT_EQ(KtUtil::GetStartCountString(1),
              "<sprite name=star_deactivate><sprite name=star_deactivate><sprite name=star_activate>");
    for (const char* text : {"", "a_b", "é", "a\n"}) EXPECT_FALSE(KtUtil::IsAlphanumeric(text)) << text;
    EXPECT_TRUE(KtUtil::IsAlphanumeric("Az09"));
}

TEST_F(KtUtilTest, ATargetsPositionCountsFromTheCentreOfTheCanvas) {
    const Ref<Object> canvas =
        Build(R"(<object><Canvas/><object pos="100,50"><object name="Target" pos="20,-300"/></object></object>)");
    EXPECT_EQ(KtUtil::GetScreenPosOfTarget(*canvas->FindBelow("Target")), Vec2(120, -250));
}

TEST_F(KtUtilTest, StoredFormsReadBack) {
    const Record record{{25, 23}};
    // A key that was never written gives no value, not an empty record.
    EXPECT_EQ(KtUtil::Deserialize_PrefsConvertToStringAndLoadT_2<Record>("json"), std::nullopt);
    KtUtil::Serialize_ObjConvertToStringAndSavePrefs_2(record, "json");
    KtUtil::Serialize_ObjConvertToStringAndSavePrefs(record, "binary");
    EXPECT_EQ(KtUtil::Deserialize_PrefsConvertToStringAndLoadT_2<Record>("json"), record);
    EXPECT_EQ(KtUtil::Deserialize_PrefsConvertToStringAndLoadT<Record>("binary"), record);
    EXPECT_EQ(KtUtil::DecodeGZip(KtUtil::EncodeGZip("배구")), "배구");
}

TEST_F(KtUtilTest, ASnapshotsCostumeRowsBecomeKeysOnTheirParts) {
    std::vector<CostumeData> rows(2);
    rows[1].Key = "hoops";
    auto tables = DataManagerQD::Tables();
    tables.Set<CostumeData>(rows);
    DataManagerQD::SetTables(tables);

    // A unit holds row numbers, with -1 for a bare part. The last part is the ear accessory, and
    // its 1 picks rows[1], whose key is expected.
    PvpUnitInfo unit{.costume = std::vector(kCostumePartCount, -1)};
    unit.costume.back() = 1;
    EXPECT_EQ(KtUtil::CosInfoByPvpUnitInfo(unit), WearingCostumeInfo{.Cos_Acc_Ear = "hoops"});
}
