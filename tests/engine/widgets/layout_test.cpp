/*
 * Checks where layouts put their children, how labels fit their boxes, and which part of a filled
 * image is drawn. Most expectations are rectangles or sizes in canvas units with the origin at the
 * centre and y upwards; the image test reads pixels from a screenshot instead. Text changed after
 * the first layout needs a frame before sizes are read.
 */
#include "engine/widgets/label.h"
#include "support/screenshot.h"
#include "support/touch_test.h"

namespace {

using LayoutTest = TouchTest;

TEST_F(LayoutTest, PlacesChildren) {
    // The middle child is inactive and takes neither room nor spacing, so Last is the second one
    // placed.
    const std::string children =
        R"(<object size="100,40"/><object size="50" active="false"/><object name="Last" size="60,20"/>)";
    // Centred in a row, 100 + 10 + 60 = 170 starts at -85, which puts Last at 25 to 85. Equal
    // shares are (400 - 10) / 2 = 195 wide. In a grid the child takes the size of its cell; two
    // cells of 300 do not fit into 400, so Last drops to a second line.
    const struct {
        std::string tag, attributes;
        Rect last;
    } cases[] = {
        {"row", "", {{25, -10}, {85, 10}}},
        {"row", R"(alignX="End" alignY="Start" padding="5")", {{135, 75}, {195, 95}}},
        {"row", R"(equal="true" stretch="true")", {{5, -100}, {200, 100}}},
        {"column", R"(fit="Both" alignX="Start")", {{-50, -35}, {10, -15}}},
        {"grid", R"(alignX="Start" alignY="Start")", {{-90, 60}, {10, 100}}},
        {"grid", R"(cell="300,50")", {{-150, -55}, {150, -5}}},
        {"grid", R"(rows="2" cell="30")", {{-15, -35}, {15, -5}}},
    };
    for (const auto& [tag, attributes, last] : cases) {
        Show("<" + tag + R"( size="400,200" spacing="10" )" + attributes + ">" + children + "</" + tag + ">");
        EXPECT_EQ(Named("Last")->WorldRect(), last) << tag << " " << attributes;
    }
}

TEST_F(LayoutTest, NestedLayoutsSettleInOneFrameAndThenLeaveTheirChildrenAlone) {
    Show(R"(<column name="Outer" size="300,0" fit="Height" stretch="true" spacing="0">
              <column fit="Height" stretch="true"><label name="Text" style="wrap" fit="Height" text="One"/></column>
              <object name="Below" size="10"/>
            </column>)");
    const float oneLine = Named("Text")->Size().y;
    Named<Label>("Text")->SetText("A text that is far too long for a single line of this width");
    // One frame has to carry the new height from the label through the inner column to the outer
    // one.
    RunFrames(1);
    EXPECT_GT(Named("Text")->Size().y, 2 * oneLine);
    EXPECT_FLOAT_EQ(Named("Outer")->Size().y, Named("Text")->Size().y + 10);

    // With nothing to lay out again, a position set by code must survive the following frames.
    Named("Below")->SetAnchoredPosition({7, 7});
    RunFrames(2);
    EXPECT_EQ(Named("Below")->AnchoredPosition(), Vec2(7, 7));

    Named("Column")->Destroy();
    RunFrames(1);
    EXPECT_EQ(Named("Outer")->Size().y, 10) << "a destroyed child leaves no gap, not even for a frame";
}

TEST_F(LayoutTest, ALongCaptionShrinksInsideItsButtonBeforeItIsClipped) {
    Show(R"(<button icon="Gem" text="Purchase it now"/>)");
    const Ref<Label> label = Named<Label>("Label");
    EXPECT_LT(label->Owner().WorldRect().max.x, Named("Button")->WorldRect().max.x);
    EXPECT_GT(Named("Icon")->WorldRect().min.x, Named("Button")->WorldRect().min.x);
    EXPECT_FALSE(label->Clipped());

    // The first caption fits once shrunk; this one is still too long at the smallest size, and is
    // cut.
    label->SetText("Purchase it now, before it is gone for good");
    RunFrames(1);
    EXPECT_TRUE(label->Clipped());
}

TEST_F(LayoutTest, AFilledImageCoversItsShare) {
    // A share of 0.3 is 60 of the 200 units, so filling to the right covers x from -100 to -40.
    // Round the centre it is 108 degrees from the top: {90, -9} lies at about 96 degrees and {20,
    // -90} at about 167.
    const struct {
        std::string fill;
        Vec2 covered, bare;
    } cases[] = {
        {"Right", {-60, 0}, {0, 0}}, {"Left", {60, 0}, {0, 0}},          {"Up", {0, -60}, {0, 0}},
        {"Down", {0, 60}, {0, 0}},   {"Clockwise", {90, -9}, {20, -90}}, {"Anticlockwise", {-90, -9}, {-20, -90}},
    };
    for (const auto& [fill, covered, bare] : cases) {
        Show(R"(<image size="200" color="#FF0000" fillAmount="0.3" fill=")" + fill + R"("/>)");
        const Bitmap shot = Screenshot();
        // The canvas centre is pixel 960, 540, and rows in the bitmap count downwards, hence the
        // minus for y.
        const auto isRed = [&](Vec2 point) { return shot.At(960 + point.x, 540 - point.y) == Color{1, 0, 0}; };
        EXPECT_TRUE(isRed(covered)) << fill;
        EXPECT_FALSE(isRed(bare)) << fill;
    }
}

}  // namespace
