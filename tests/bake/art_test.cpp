/*
 * Bakes small SVG sheets written into a temporary folder and checks the atlas that comes out: its
 * JSON index and its PNG pages. BakeSheet runs a sheet through RenderAtlas and PackAtlas, and
 * PixelOf follows a sprite's record in the index to its page, so that tests can ask for a pixel by
 * sprite name. The formula test stands apart and works on Substitute alone. The other tests cover
 * trimming, padding, sharing, page layout and the line numbers in error messages.
 */
#include <bit>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "bake/art/atlas_packer.h"
#include "bake/art/svg_sheet.h"

namespace bake {
namespace {

using Json = nlohmann::json;

Outputs BakeSheet(const std::string& body) {
    const TemporaryFolder folder;
    WriteFile(folder / "shared.svg",
              R"(<svg><let red="#FF0000"/><defs><rect id="box" width="10" height="4"/></defs></svg>)");
    WriteFile(folder / "sheet.svg", "<svg><include file='shared.svg'/>\n" + body + "</svg>");
    return PackAtlas("A", RenderAtlas({folder / "sheet.svg"}));
}

// Coordinates count from the top left corner of the sprite's rect on its page, so negative ones
// reach into the padding around it.
Pixel PixelOf(const Outputs& atlas, const std::string& sprite, int x, int y) {
    const Json index = Json::parse(atlas.at("Atlas/A.json"));
    const Json& record = index["sprites"][sprite];
    const Bitmap page = Bitmap::FromPng(atlas.at(index["pages"][record["page"].get<int>()]));
    return page.At(record["rect"][0].get<int>() + x, record["rect"][1].get<int>() + y);
}

TEST(Formulas, Evaluate) {
    // The inner scope looks to the outer one for what it lacks: n comes from outer as 3, while its
    // own kind hides the outer kind.
    const Scope outer{.values = {{"n", "3"}, {"kind", "outer"}}};
    const Scope scope{&outer, {{"kind", "inner"}}};
    // The expected texts pin down precedence and rounding: 1 + 2 * 3 is 7, 10 - 4 - 3 groups from
    // the left to 3, 3 / 2 keeps its fraction and cos takes degrees. Halfway to FF is 127.5, which
    // rounds up to 80 in hex. A comparison that does not hold gives 0.
    const std::pair<const char*, const char*> cases[] = {
        {"M${1 + 2 * n},${(1 + 2) * -n}", "M7,-9"},
        {"${10 - 4 - 3} ${n / 2} ${7 % n} ${cos(90)}", "3 1.5 1 0"},
        {"${mix(#000000, #FF8040, 0.5)}", "#804020"},
        {"${if(kind == 'inner', kind, 0)} ${n > 3}", "inner 0"},
    };
    Dice dice;
    for (const auto& [text, expected] : cases) EXPECT_EQ(Substitute(text, scope, dice), expected);
    // In turn: a missing operand, two names with no operator, arithmetic on a text, a division by
    // zero, numbers where mix wants colours, and a brace left open.
    for (const char* bad : {"${1 +}", "${n n}", "${kind * 2}", "${1 / 0}", "${mix(1, 2)}", "${n"}) {
        EXPECT_THROW(Substitute(bad, scope, dice), Error) << bad;
    }
}

TEST(Atlas, TrimsInDesignPixelsAndBleedsStraightColour) {
    const Outputs atlas = BakeSheet(R"(
        <sprite name="a" box="-20 -10 40 40" pivot="origin" scale="2"><use href="#box" fill="${red}" opacity=".5"/></sprite>
        <sprite name="sliced" size="20" border="4"><use href="#box" fill="#00FF00"/></sprite>)");
    const Json sprites = Json::parse(atlas.at("Atlas/A.json"))["sprites"];
    // The order is left, top, right, bottom, in design pixels. The box spans -20 to 20 across and
    // -10 to 30 down, and the drawing 0 to 10 and 0 to 4, which leaves margins of 20, 10, 10 and
    // 26. Each is half a pixel less, since one transparent bitmap pixel is kept all round and the
    // scale is 2.
    EXPECT_EQ(sprites["a"]["trim"], Json({19.5, 9.5, 9.5, 25.5}));
    // The origin lies 20 of 40 across and 10 of 40 from the top. The pivot's y counts from the
    // bottom, hence 0.75.
    EXPECT_EQ(sprites["a"]["pivot"], Json({0.5, 0.75}));
    // 10 design pixels at scale 2, and the transparent pixel on either side.
    EXPECT_EQ(sprites["a"]["rect"][2], 22);
    // Pixel 1, 1 is the first one drawn, with half of 255 rounded up to 128. Its neighbour in the
    // transparent border still holds full red, so that blending between the two does not darken
    // the edge.
    EXPECT_EQ(PixelOf(atlas, "a", 1, 1), (Pixel{255, 0, 0, 128}));
    EXPECT_EQ(PixelOf(atlas, "a", 0, 0), (Pixel{255, 0, 0, 0}));

    // A sprite with a border keeps its full 20 by 20 size, although the drawing covers only 10 by
    // 4 of it.
    EXPECT_EQ(sprites["sliced"]["trim"], Json({0, 0, 0, 0}));
    EXPECT_EQ(PixelOf(atlas, "sliced", -2, -2), (Pixel{0, 255, 0, 255})) << "an edge continues into the padding";
}

TEST(Atlas, VariantsSpillOntoFurtherPagesAndEqualOnesSharePixels) {
    const Outputs atlas = BakeSheet(R"(
        <table id="colors" paint="${red}"><row id="a"/><row id="b" paint="#0000FF"/><row id="c"/></table>
        <part id="plate" side="1030"><rect width="${side}" height="${side}" fill="${paint}"/></part>
        <each of="colors"><sprite name="${id}" size="1030"><place part="plate"/></sprite></each>)");
    const Json index = Json::parse(atlas.at("Atlas/A.json"));
    // Row b overrides the table's paint while a and c inherit red, so three sprites need only two
    // pictures, each on a page of its own.
    EXPECT_EQ(index["pages"].size(), 2U);
    EXPECT_EQ(index["sprites"]["a"], index["sprites"]["c"]);
    EXPECT_EQ(PixelOf(atlas, "b", 1029, 1029), (Pixel{0, 0, 255, 255}));
}

// A match draws a few of a large atlas's sprites, and should not need the rest of their page on the card.
TEST(Atlas, SpritesOfANamedPageAreDrawnFromAPageOfTheirOwnAndMoveNoOther) {
    const std::string plates = R"(
        <table id="plates"><row id="a" paint="${red}"/><row id="b" paint="${red}"/><row id="c" paint="#0000FF"/>
          <row id="d" paint="#00FF00"/></table>
        <each of="plates"><sprite name="${id}" size="300"><rect width="300" height="300" fill="${paint}"/></sprite></each>)";
    // The page element comes before the sprites it names, so its names cannot be resolved while
    // the sheet is still being read from top to bottom.
    const Outputs atlas = BakeSheet(R"(<page name="Match" sprites="b c"/>)" + plates);
    const Json index = Json::parse(atlas.at("Atlas/A.json"));
    ASSERT_EQ(index["pages"].size(), 2U);
    const Json& sprites = index["sprites"];
    for (const auto& [sprite, page] : {std::pair{"a", 0}, {"b", 1}, {"c", 1}, {"d", 0}}) {
        EXPECT_EQ(sprites[sprite]["page"], page) << sprite << " (equal pictures share pixels only within a page)";
    }
    const Bitmap named = Bitmap::FromPng(atlas.at(index["pages"][1]));
    // Two sprites of 300 by 300 take 180,000 pixels, and the limit of 280,000 leaves room for
    // padding and rounding but not for a third and fourth sprite.
    EXPECT_LT(named.Width() * named.Height(), 700 * 400) << named.Width() << " x " << named.Height();
    EXPECT_EQ(PixelOf(atlas, "b", 10, 10), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(PixelOf(atlas, "c", 10, 10), (Pixel{0, 0, 255, 255}));

    const Outputs unnamed = BakeSheet(plates);
    EXPECT_EQ(atlas.at("Atlas/A_0.png"), unnamed.at("Atlas/A_0.png")) << "the common page is as it was";
    EXPECT_EQ(sprites["d"], Json::parse(unnamed.at("Atlas/A.json"))["sprites"]["d"]);
}

// A side that is a power of two would be padded on the card, and its smaller levels would then fall short of half.
TEST(Atlas, PagesAreNoLargerThanTheirSpritesNeedAndNoSideIsAPowerOfTwo) {
    const Outputs atlas = BakeSheet(R"(
        <table id="sizes"><row id="a" w="500" h="40"/><row id="b" w="120" h="200"/><row id="c" w="1400" h="90"/></table>
        <each of="sizes"><sprite name="${id}" size="${w} ${h}"><rect width="${w}" height="${h}" fill="${red}"/></sprite></each>)");
    const Json index = Json::parse(atlas.at("Atlas/A.json"));
    ASSERT_EQ(index["pages"].size(), 1U);
    const Bitmap page = Bitmap::FromPng(atlas.at(index["pages"][0]));
    // The sides are multiples of 32, and the cast is there because has_single_bit accepts only
    // unsigned types.
    for (const int side : {page.Width(), page.Height()}) {
        EXPECT_EQ(side % 32, 0) << side;
        EXPECT_FALSE(std::has_single_bit(static_cast<unsigned>(side))) << side;
    }
    EXPECT_LE(page.Width() * page.Height(), 1440 * 416) << page.Width() << " x " << page.Height();
    // Without this a page could meet the size limit by cutting sprites off.
    for (const char* sprite : {"a", "b", "c"}) {
        const Json& rect = index["sprites"][sprite]["rect"];
        EXPECT_LE(rect[0].get<int>() + rect[2].get<int>(), page.Width()) << sprite;
        EXPECT_LE(rect[1].get<int>() + rect[3].get<int>(), page.Height()) << sprite;
    }
}

TEST(Atlas, BadSheetsNameTheirLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"<sprite name='a' size='4'><use href='#none'/></sprite>", "sheet.svg:2: a: nothing defines #none"},
        {"<sprite name='a' size='4'>\n<g fill='${blue}'/></sprite>", "sheet.svg:3: unknown name \"blue\""},
        {"<sprite name='a' size='4'/>\n<sprite name='a' size='4'/>", "sheet.svg:3: a is drawn twice"},
        {"<sprite name='a' size='4' boarder='1'/>", "sheet.svg:2: a sprite has no \"boarder\""},
        {"<sprite name='a' size='4' border='2'/>", "sheet.svg:2: the border leaves no middle"},
        {"<sprite name='a' size='3000 1' trim='false'/>", "sheet.svg:2: a does not fit"},
        {"<part id='p'><place part='p'/></part><place part='p'/>", "sheet.svg:2: a part places itself"},
        {"<include file='lost.svg'/>", "sheet.svg:2: there is no file"},
        {"<page name='p' sprites='a'/>", "sheet.svg:2: there is no sprite a to put on a page"},
        {"<sprite name='a' size='4'/><page name='p' sprites='a'/><page name='q' sprites='a'/>",
         "sheet.svg:2: a is put on two pages"},
        {"\n<g>", "sheet.svg:3: "},
    };
    for (const auto& [body, message] : cases) {
        EXPECT_THAT([&] { BakeSheet(body); }, testing::ThrowsMessage<ContentError>(testing::HasSubstr(message)));
    }
}

}  // namespace
}  // namespace bake
