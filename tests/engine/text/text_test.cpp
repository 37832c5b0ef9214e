/*
 * Checks text from its markup through line breaking and fitting to the pixels on the screen.
 * Markup and phrases are tested as plain functions; the rest goes through a block that a small
 * drawable paints, measured either by its preferred size or by counting pixels of a colour. The
 * language is a setting of a service, and changing it affects a block whose text is already set.
 * The last tests look at glyph masks and at the sheets that hold painted text, whose room belongs
 * to a patch for as long as that patch lives.
 */
#include <pango/pangocairo.h>

#include "engine/render/draw_context.h"
#include "engine/render/drawable.h"
#include "engine/render/drawing_test.h"
#include "engine/text/glyph_masks.h"
#include "engine/text/markup.h"
#include "engine/text/phrases.h"
#include "engine/text/text_block.h"
#include "engine/text/text_layout.h"
#include "engine/text/text_settings.h"
#include "engine/text/text_sheets.h"

namespace {

struct TextView final : Drawable {
    void Draw(DrawContext& context) override { block.Draw(context, {{-96, -54}, {96, 54}}, color); }

    TextBlock block;
};

class TextTest : public DrawingTest {
protected:
    // Replaces the whole style, so whatever a call leaves out goes back to its default instead of
    // staying from the call before.
    void Set(std::string_view text, const TextStyle& style) {
        block.SetText(text);
        block.SetStyle(style);
    }

    static int Count(const Bitmap& shot, Color color) {
        int count = 0;
        for (int y = 0; y < shot.height; ++y) {
            for (int x = 0; x < shot.width; ++x) {
                // Sums the error over the three colours and ignores alpha. The narrow limit leaves
                // out most blended edge pixels, so counts stand for solid areas.
                const Color error = shot.At(x, y) - color;
                count += std::abs(error.r) + std::abs(error.g) + std::abs(error.b) < 0.03f;
            }
        }
        return count;
    }

    Ref<TextView> view = Object::Create("Text")->Add<TextView>();
    // Refers into the component created just above, so it has to be declared after the view.
    TextBlock& block = view->block;
};

TEST(Markup, TakesOutKnownTagsAndKeepsTheRest) {
    // A lone bracket, an unknown tag, a bad value and an unfinished tag all stay as text, whereas
    // a closing tag with nothing to close disappears.
    const std::pair<const char*, const char*> cases[] = {
        {"a<br>b", "a\nb"},
        {"1 < 2 <b>and</b> 3 > 2", "1 < 2 and 3 > 2"},
        {"<what>x<color=nonsense>y<size=-1>z<", "<what>x<color=nonsense>y<size=-1>z<"},
        {"</color></size>x", "x"},
    };
    for (const auto& [text, plain] : cases) EXPECT_EQ(ParseMarkup(text, 28).plain, plain);

    const auto spans =
        ParseMarkup("<color=#FF0000>a<color=#00FF00><size=14>b</size></color>c</color><sprite name=s>", 28).spans;
    // The spans are a, b, c and the sprite. A size of 14 in a text of 28 gives the scale 0.5, and
    // closing the inner colour returns to the outer red, not to the text's own colour.
    ASSERT_EQ(spans.size(), 4);
    EXPECT_EQ(spans[1].color, kGreen);
    EXPECT_EQ(spans[1].scale, 0.5f);
    EXPECT_EQ(spans[2].color, kRed);
    EXPECT_EQ(spans[2].scale, 1);
    EXPECT_EQ(spans[3].sprite, "s");
}

TEST(Phrases, AreAJapaneseWordWithTheKanaAndMarksThatHangOnIt) {
    // Brackets stay with the word they enclose. Spaces, and a mark with no word before it, belong
    // to no phrase, and Latin text alone yields none.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"移動もレシーブも自分で操作します。", {"移動も", "レシーブも", "自分で", "操作します。"}},
        {"「AI」モードで3タッチ目を打とう！", {"「AI」", "モードで", "3タッチ目を", "打とう！"}},
        {"ここをタップ 監督気分", {"ここを", "タップ", "監督気分"}},
        {"、選手", {"選手"}},
        {"a", {}},
    };
    for (const auto& [text, expected] : cases) {
        std::vector<std::string> phrases;
        for (const TextRange& range : PhrasesToKeepWhole(text, "ja")) {
            // The ranges count bytes of UTF-8, not characters, so they cut the original string
            // directly.
            phrases.emplace_back(std::string_view(text).substr(range.begin, range.end - range.begin));
        }
        EXPECT_EQ(phrases, expected) << text;
    }
    EXPECT_TRUE(PhrasesToKeepWhole("操作", "zh-CN").empty());
}

TEST_F(TextTest, BreaksJapaneseBetweenPhrasesUntilAPhraseCannotFit) {
    const float em = 28;
    // The phrases are 3, 3 and 5 characters long. In 7.2 ems Chinese fills a line with 7, while
    // Japanese stops after 3 + 3 = 6 because the next 5 do not fit. At 3.2 ems the phrase of 5 has
    // to be split, which fills 3.
    Set("移動も自分で操作します", {.size = em, .wrap = true});
    Service<TextSettings>().language = "zh-CN";
    EXPECT_NEAR(block.PreferredSize(7.2f * em).x, 7 * em, 1) << "Chinese breaks between any two characters";
    Service<TextSettings>().language = "ja";
    const Vec2 phrases = block.PreferredSize(7.2f * em);
    EXPECT_NEAR(phrases.x, 6 * em, 1);
    EXPECT_NEAR(phrases.y, 2 * em * 1.2f, 1);
    EXPECT_NEAR(block.PreferredSize(3.2f * em).x, 3 * em, 1) << "a phrase longer than a line is split";
    Service<TextSettings>().language = "en";
}

TEST_F(TextTest, WrapsInEveryScriptAndFitsItsPreferredSize) {
    for (const char* text :
         {"The quick brown fox jumps", "チームの最高の選手は報酬を受け取ります", "ผู้เล่นที่ดีที่สุดในทีมของคุณจะได้รับรางวัล",
          "आपकी टीम का सबसे अच्छा खिलाड़ी", "broken \xFF\xC0 bytes do no harm"}) {
        SCOPED_TRACE(text);
        Set(text, {.wrap = true});
        const Vec2 line = block.PreferredSize();
        // At 0.7 of its width a text needs two lines. Both preferred sizes must fit their own
        // block, but the narrow width at the height of a single line must not.
        const Vec2 wrapped = block.PreferredSize(line.x * 0.7f);
        EXPECT_NEAR(line.y, 28 * 1.2f, 0.1f);
        EXPECT_LE(wrapped.x, line.x * 0.71f);
        EXPECT_NEAR(wrapped.y, 2 * line.y, 8);
        EXPECT_TRUE(block.Fits(line));
        EXPECT_TRUE(block.Fits(wrapped));
        EXPECT_FALSE(block.Fits({wrapped.x, line.y}));
    }
}

TEST_F(TextTest, ShrinksNoFurtherThanNeededOrAllowed) {
    Set("Championship", {.size = 40, .minSize = 20, .wrap = true});
    const Vec2 full = block.PreferredSize();
    EXPECT_EQ(block.FittedSize(full), 40);
    // Height is plentiful, so width decides: 0.75 of 40 is 30.
    EXPECT_NEAR(block.FittedSize({full.x * 0.75f, 500}), 30, 0.5f) << "a word shrinks before it is split";
    // At 0.4 the word would need size 16, below the minimum, so it stays at 20. One line of that
    // takes 24 of the 25 available, but the split word needs two and fits only where there is
    // height for them.
    EXPECT_EQ(block.FittedSize({full.x * 0.4f, 25}), 20);
    EXPECT_FALSE(block.Fits({full.x * 0.4f, 25}));
    EXPECT_TRUE(block.Fits({full.x * 0.4f, 500}));
}

TEST_F(TextTest, TintsOnlyItsOwnLettersAndFadesAsOnePicture) {
    // The tagged letter, the outline and the sprite have colours of their own. Were the yellow
    // tint multiplied into the blue outline, it would come out black and the count of blue would
    // fall.
    Set("I<color=#00FF00>I</color><sprite name=Test/Quarters>", {.size = 70, .outline = 0.11f, .outlineColor = kBlue});
    view->color = {1, 1, 0};
    const Bitmap solid = Screenshot();
    const int letter = Count(solid, {1, 1, 0});
    EXPECT_GT(letter, 400);
    EXPECT_GT(Count(solid, kGreen), letter + 1000) << "the tagged letter and a quarter of the sprite";
    EXPECT_GT(Count(solid, kBlue), 3000);

    view->color = {0, 1, 1, 0.5f};
    // Half of cyan over black is {0, 0.5, 0.5}. Fading letter and outline separately would let the
    // blue beneath shine through, and the letter's pixels would miss that colour.
    EXPECT_NEAR(Count(Screenshot(), {0, 0.5f, 0.5f}), letter, 60);
}

TEST_F(TextTest, IsPaintedForTheScaleThatItRestsAt) {
    Set("Sharp", {.size = 60});
    const Bitmap direct = Screenshot();

    Set("Sharp", {.size = 15});
    // Drawing once at the small size first makes sure that there is an old painting to replace.
    // Size 15 at scale 4 equals the 60 painted directly, and the frames give the scale time to
    // come to rest.
    DrawFrame();
    view->Owner().SetScale(Vec2{4});
    RunFrames(20);
    EXPECT_NEAR(Count(Screenshot(), kWhite), Count(direct, kWhite), 20);
}

TEST_F(TextTest, HanCharactersFollowTheLanguage) {
    Set("直", {.size = 80});
    Service<TextSettings>().language = "ja";
    const Bitmap japanese = Screenshot();
    Service<TextSettings>().language = "zh-CN";
    // The character is the same code point in both languages, so only the language can change the
    // glyph.
    EXPECT_NE(Screenshot().bytes, japanese.bytes);
}

TEST_F(TextTest, ATextOutlivesItsSheet) {
    Set("Steady", {.size = 50});
    const Bitmap before = Screenshot();
    const size_t oneSheet = DrawFrame().textureBytes;
    std::vector<SheetPatch> full;
    // Keeping the patches in the vector keeps their room taken, which forces further sheets. Once
    // they are released and a frame has passed, texture use must be back at its first value, with
    // the text unharmed in between.
    for (int i = 0; i < 6; ++i) full.push_back(Service<TextSheets>().Store(Bitmap(2048, 1024)));
    Service<TextSheets>().Store(Bitmap(8, 8));
    EXPECT_EQ(Screenshot().bytes, before.bytes);
    full.clear();
    RunFrames(1);
    EXPECT_EQ(DrawFrame().textureBytes, oneSheet);
}

// A mask keeps only the pixels that its glyph touches, and must still give back every one of them where it belongs.
TEST_F(TextTest, AGlyphPaintsWhatItsOutlineCovers) {
    const struct {
        const char* glyph;
        float pixelsPerEm;
        float outline;
    } cases[] = {
        {"g", 24, 0},
        {"W", 61, 0.15f},
        {"直", 33, 0.08f},
        {",", 11, 0},
        {" ", 30, 0.1f},
        // Rows longer than the longest run of full and of partly covered pixels, and rows wholly empty between bars.
        {"—", 210, 0},
        {"=", 210, 0},
    };
    constexpr int kSide = 256;
    const Vec2 origin{20, 180};
    // Ties each surface to its destroy function, so it is released at the end of every case.
    const auto surface = [](cairo_format_t format) {
        return std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>(
            cairo_image_surface_create(format, kSide, kSide), cairo_surface_destroy);
    };
    for (const auto& [glyph, pixelsPerEm, outline] : cases) {
        SCOPED_TRACE(glyph);
        TextLayout layout(glyph, {});
        layout.Wrap(0, false);
        const PangoGlyphItem& run = *layout.Runs().front().glyphs;

        const auto painted = surface(CAIRO_FORMAT_ARGB32);
        cairo_t* cairo = cairo_create(painted.get());
        cairo_set_source_rgb(cairo, 1, 1, 1);
        Service<GlyphMasks>().Paint(cairo, run, origin, pixelsPerEm, outline);
        cairo_destroy(cairo);

        // The reference is drawn by cairo itself from the glyph's path, into a surface that holds
        // nothing but coverage.
        const auto traced = surface(CAIRO_FORMAT_A8);
        cairo = cairo_create(traced.get());
        cairo_translate(cairo, origin.x, origin.y);
        cairo_scale(cairo, pixelsPerEm / TextLayout::kShapingSize, pixelsPerEm / TextLayout::kShapingSize);
        pango_cairo_glyph_string_path(cairo, run.item->analysis.font, run.glyphs);
        cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
        // A stroke lies half inside its path, hence the factor 2: for "W" an outline of 0.15 at 61
        // pixels per em reaches 9.15 pixels outwards. Stroking keeps the path, so that the fill
        // can use it again.
        cairo_set_line_width(cairo, 2 * outline * TextLayout::kShapingSize);
        cairo_stroke_preserve(cairo);
        cairo_fill(cairo);
        cairo_destroy(cairo);

        // Cairo requires a flush before the pixels of a surface are read directly.
        cairo_surface_flush(painted.get());
        cairo_surface_flush(traced.get());
        const unsigned char* paintedPixels = cairo_image_surface_get_data(painted.get());
        const unsigned char* tracedPixels = cairo_image_surface_get_data(traced.get());
        int covered = 0;
        int wrong = 0;
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                const int alpha = tracedPixels[y * cairo_image_surface_get_stride(traced.get()) + x];
                covered += alpha > 0;
                // Rows are a stride apart, which may exceed their width. Alpha is the fourth byte
                // of an ARGB32 pixel on a little-endian machine.
                wrong += paintedPixels[y * cairo_image_surface_get_stride(painted.get()) + x * 4 + 3] != alpha;
            }
        }
        EXPECT_EQ(wrong, 0) << "of " << covered << " pixels covered";
        // Keeps an empty result from passing as a match: every glyph but the space has to cover
        // something.
        EXPECT_EQ(covered > 0, std::string_view(glyph) != " ");
    }
}

// A counter painted anew every frame, beside a text that stays.
TEST_F(TextTest, RoomGivenBackIsTakenAgainOnceTheFrameIsDrawn) {
    Set("Steady", {.size = 50});
    const Bitmap before = Screenshot();
    const size_t oneSheet = DrawFrame().textureBytes;
    const auto opaque = [] {
        Bitmap pixels(600, 60);
        std::ranges::fill(pixels.bytes, 255);
        return pixels;
    };
    for (int frame = 0; frame < 200; ++frame) {
        std::optional<SheetPatch> counter = Service<TextSheets>().Store(opaque());
        // The place is copied before the reset, since the patch is gone afterwards.
        const Rect gone = counter->texels;
        counter.reset();
        EXPECT_NE(Service<TextSheets>().Store(opaque()).texels.min, gone.min) << "the same frame may still draw it";
        RunFrames(1);
        DrawFrame();
    }
    EXPECT_EQ(Screenshot().bytes, before.bytes);
    // Two patches of 600 by 60 in each of 200 frames add up to 14.4 million texels, so texture use
    // stays the same only if their room is taken again.
    EXPECT_EQ(DrawFrame().textureBytes, oneSheet);
}

}  // namespace
