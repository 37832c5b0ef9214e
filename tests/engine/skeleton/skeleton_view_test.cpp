/*
 * Lets a view play a rig by itself and checks single pixels of the screenshot. Rig and rim atlas
 * are overridden in memory first, since the object built afterwards refers to them by name.
 */
#include "engine/skeleton/skeleton_view.h"

#include "engine/io/resources.h"
#include "engine/render/drawing_test.h"

namespace {

using SkeletonViewTest = DrawingTest;

TEST_F(SkeletonViewTest, StepsItselfAndDrawsARimAndLetteringThatStaysReadableWhenMirrored) {
    Service<Resources>().Override("Rigs/Sign/rig.xml", R"(<rig>
        <bone name="board"/><switch name="order" initial="only"/>
        <layer name="all"><slot name="text" bone="board" shows="text" legible="true"/></layer>
        <order name="only">all</order>
        <clip name="slide"><key t="0"/><key t="0.1" board="30 0"/><key t="9"/></clip>
        <skin><attachment name="text" picture="Quarters"/></skin></rig>)");
    // A rim 6 pixels wide round the quarters, whose colours the white fill hides.
    Service<Resources>().Override("Atlas/TestRim.json", R"({"pages": ["Atlas/Test_0.png"], "sprites": {
        "Quarters": {"rect": [2,2,52,52], "size": [52,52]}}})");
    Build(R"(<object turn="0,180">
        <SkeletonView rig="Sign" atlas="Test" rimAtlas="TestRim" clip="slide"/></object>)");
    RunSeconds(0.2f);
    const Bitmap shot = Screenshot();
    // The clip moves the board to 30, which the half turn makes -30. The quarters then span -50 to
    // -10 and the rim reaches on to -56, so -53 is white and -60 background. Red left of green
    // shows that the lettering was turned back.
    EXPECT_TRUE(Shows(shot, {-40, 10}, kRed));
    EXPECT_TRUE(Shows(shot, {-20, 10}, kGreen));
    EXPECT_TRUE(Shows(shot, {-53, 10}, kWhite));
    EXPECT_TRUE(Shows(shot, {-60, 10}, kBlack));
}

}  // namespace
