/*
 * Checks two parts of drawing athletes: that a Studio refuses costume tables naming something the
 * art or the rig lacks, and that RimOf grows an even white rim around a sprite. The first test
 * writes a tiny wardrobe, rig and pair of tables, and constructing the Studio is what reads and
 * checks them. The second works on a bitmap in memory and needs no files.
 */
#include <gmock/gmock.h>

#include "bake/athletes/studio.h"
#include "bake/steps/athlete_step.h"

namespace bake {
namespace {

TEST(Athletes, TablesThatNameWhatIsNotDrawnAreRefusedByLine) {
    const TemporaryFolder folder;
    WriteFile(folder / "art/athletes/style.svg", "<svg/>");
    // The svg delimiter is needed because the text contains a closing bracket followed by a quote,
    // which would end a plain raw string.
    WriteFile(folder / "art/athletes/wardrobe.svg",
              R"svg(<svg><skin name="0"><attachment name="head"><g/></attachment></skin>
        <attachment name="cap"><g/></attachment><attachment name="sock(foottype_1)"><g/></attachment></svg>)svg");
    WriteFile(folder / "rigs/Athlete/body.xml", R"(<rig><bone name="head"/>
        <layer name="all"><slot name="hat" bone="head"/><slot name="eye_0" bone="head"/></layer></rig>)");
    const auto read = [&](std::string_view costume, std::string_view set) {
        WriteFile(folder / "tables/CostumeData.csv", fmt::format("Key,PartsType,attach_0\n{}\n", costume));
        WriteFile(folder / "tables/CostumeSetData.csv", fmt::format("SkinIdx,Attech_eye,Cos_Acc_Hat\n{}\n", set));
        const Studio studio(folder / "");
    };
    // Shows that the base row is accepted, so that the cases below fail only for the one name each
    // of them changes.
    EXPECT_NO_THROW(read("a,ACC_HAT,hat#cap", "0,null,a"));

    // The sock case finds foottype_1 in the wardrobe and fails on foottype_2: a sock has to be
    // drawn for the different foot types.
    const std::array<const char*, 3> cases[] = {
        {"a,ACC_HAT,hat#crown", "0,null,a", "CostumeData.csv:2: the rig has no attachment \"crown\""},
        {"a,ACC_HAT,head#cap", "0,null,a", "CostumeData.csv:2: the rig has no slot \"head\""},
        {"a,ACC_HAT,cap", "0,null,a", "CostumeData.csv:2: \"cap\" is not of the form slot#name"},
        {"a,ACC_SOCKS,hat#sock", "0,null,a", "no attachment \"sock(foottype_2)\""},
        {"a,ACC_HAT,hat#cap", "1,null,a", "CostumeSetData.csv:2: the rig has no skin \"1\""},
        {"a,ACC_HAT,hat#cap", "0,blue,a", "CostumeSetData.csv:2: the rig has no attachment \"blue\""},
        {"a,ACC_HAT,hat#cap", "0,null,b", "CostumeSetData.csv:2: there is no costume \"b\""},
    };
    for (const auto& names : cases) {
        EXPECT_THAT([&] { read(names[0], names[1]); }, testing::ThrowsMessage<Error>(testing::HasSubstr(names[2])));
    }
}

TEST(Athletes, MatchRimsReachTheSameDistanceAllRoundWithAHardEdge) {
    // A 10 pixel square in a 20 pixel picture drawn at half the design's size, whose rim reaches 5 pixels.
    Sprite square{.layout = {.size = {40, 40}, .pivot = {0.25F, 0.75F}}, .bitmap = Bitmap(20, 20)};
    for (int y = 5; y < 15; ++y) {
        for (int x = 5; x < 15; ++x) square.bitmap.At(x, y) = {10, 20, 30, 255};
    }
    const Sprite rim = RimOf(square, 0.5F);
    // 5 pixels are added on each side of 20. At half size they are 10 design pixels, so the layout
    // grows from 40 to 60.
    ASSERT_EQ(rim.bitmap.Width(), 30);
    ASSERT_EQ(rim.bitmap.Height(), 30);
    EXPECT_EQ(rim.layout.size, (Vec2{60, 60}));
    // The pivot stays on the same point of the picture.
    EXPECT_EQ(rim.layout.pivot * rim.layout.size - (Vec2{10, 10}), square.layout.pivot * square.layout.size);

    // A pixel of the rim and its coverage; the square covers its pixels 10 to 19 each way.
    const std::array<int, 3> cases[] = {
        {15, 15, 255}, {10, 15, 255}, {24, 15, 255}, {25, 15, 0},
        {15, 5, 255},  {15, 4, 0},    {22, 22, 255},  // 4.2 from the corner
        {23, 23, 88},                                 // 5.7 from the corner: round, as no set of shifts is
        {24, 24, 0},
    };
    // The distance runs from the nearest pixel of the square: 24 is 5 from 19 and still full, 25
    // is 6 away and empty. At 23, 23 the distance is 5.66, and the remaining 0.34 of a pixel gives
    // 88 of 255. The colour is white even where alpha is 0.
    for (const auto& [x, y, alpha] : cases) {
        const Pixel pixel = rim.bitmap.At(x, y);
        EXPECT_EQ(static_cast<int>(pixel.a), alpha) << x << "," << y;
        EXPECT_EQ(pixel.r + pixel.g + pixel.b, 3 * 255) << x << "," << y;
    }
}

}  // namespace
}  // namespace bake
