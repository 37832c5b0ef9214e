/*
 * Runs the sprite steps through the real baker on small content folders. One test follows an edit
 * in an included sheet to the atlas using it and on to the templates that name its sprites. The
 * other compares a picture stored as ready levels with the same drawing stored as PNG.
 */
#include <gmock/gmock.h>

#include "bake/pipeline/baker.h"
#include "bake/steps/sprite_name_step.h"
#include "bake/steps/sprite_step.h"
#include "engine/core/json.h"
#include "engine/render/picture_decoder.h"

namespace bake {
namespace {

TEST(SpriteSteps, AnEditToAnIncludedSheetRebakesAndUnknownNamesAreReported) {
    const TemporaryFolder folder;
    // Each call changes only the included sheet and bakes into the same output folder. The cache
    // has no folder and a limit of 0.
    const auto bakeWithName = [&](std::string_view name) {
        WriteFile(folder / "in/art/library/names.svg", fmt::format("<svg><let first='{}'/></svg>", name));
        Plan plan(folder / "in");
        PlanSprites(plan);
        PlanSpriteNameCheck(plan);
        return Bake(plan, folder / "out", Cache({}, 0));
    };
    WriteFile(folder / "in/art/atlases/Hud/icons.svg",
              "<svg><include file='../../library/names.svg'/><sprite name='${first}' size='4'/></svg>");
    WriteFile(folder / "in/art/textures/Big/Skies.svg", "<svg><sprite name='Dawn' size='4'/></svg>");
    WriteFile(folder / "in/templates/Window.xml", R"(<template>
        <Image sprite="Hud/Coin"/>
        <Image sprite="Texture/Big/Skies/Dawn"/><Image sprite="Hud/$icon"/></template>)");
    EXPECT_THAT(bakeWithName("Coin").errors, testing::IsEmpty());

    const Report renamed = bakeWithName("Gold");
    // Only the Hud atlas is baked again, although its own file did not change, because the
    // included sheet counts as its input. Skies does not include it and is left alone.
    EXPECT_EQ(renamed.baked, 1);
    EXPECT_THAT(renamed.errors, testing::ElementsAre(testing::EndsWith("Window.xml:2: unknown sprite \"Hud/Coin\"")));
}

// A picture kept ready for the card holds the levels that the game would have made of its PNG.
TEST(SpriteSteps, AReadyPictureHoldsWhatItsPngDecodesTo) {
    const TemporaryFolder folder;
    // The half transparent circle reaches from y 3 to 15 and so crosses the rectangle's edge at
    // 12. The comparison thus covers opaque, blended and empty pixels. Both sprites use this one
    // text, so they differ only in name and in ready.
    const std::string drawing = R"(size='30 20'><rect width='30' height='12' fill='#4080C0'/><circle r='6' cx='9' cy='9'
        fill='#F04020' opacity='0.5'/></sprite>)";
    WriteFile(folder / "in/art/textures/Big/Skies.svg",
              "<svg><sprite name='Dawn' ready='true' " + drawing + "<sprite name='Dusk' " + drawing + "</svg>");
    Plan plan(folder / "in");
    PlanSprites(plan);
    ASSERT_THAT(Bake(plan, folder / "out", Cache({}, 0)).errors, testing::IsEmpty());

    const Path out = folder / "out/Texture/Big/Skies";
    EXPECT_FALSE(std::filesystem::exists(out / "Dawn.png"));
    EXPECT_EQ(ParseJson(ReadFile(out / "Dawn.json"))["file"], "Texture/Big/Skies/Dawn.levels");
    const Picture ready = Picture::Decode(ReadFile(out / "Dawn.levels"), true);
    const Picture png = Picture::Decode(ReadFile(out / "Dusk.png"), true);
    // The loop indexes both lists, so a different count has to stop the test here.
    ASSERT_EQ(ready.levels.size(), png.levels.size());
    for (size_t i = 0; i < ready.levels.size(); ++i) EXPECT_EQ(ready.levels[i].bytes, png.levels[i].bytes) << i;
    // The rectangle fills only 12 of the 20 rows, so the picture has transparent parts.
    EXPECT_FALSE(ready.opaque);
}

}  // namespace
}  // namespace bake
