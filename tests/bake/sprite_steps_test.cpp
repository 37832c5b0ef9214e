#include <gmock/gmock.h>

#include "bake/pipeline/baker.h"
#include "bake/steps/sprite_name_step.h"
#include "bake/steps/sprite_step.h"

namespace bake {
namespace {

TEST(SpriteSteps, AnEditToAnIncludedSheetRebakesAndUnknownNamesAreReported) {
    const TemporaryFolder folder;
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
    EXPECT_EQ(renamed.baked, 1);
    EXPECT_THAT(renamed.errors, testing::ElementsAre(testing::EndsWith("Window.xml:2: unknown sprite \"Hud/Coin\"")));
}

}  // namespace
}  // namespace bake
