#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"
#include "support/engine_test.h"
#include "support/screenshot.h"

namespace {

constexpr int kStadiumCount = 12;

using StadiumArtTest = EngineTest;

// The view is all that the match camera can reach on any screen: x within 50 of the net, y from -10 to 44.
TEST_F(StadiumArtTest, NoStadiumLeavesAGap) {
    Service<Screen>().Resize(400, 216);
    Build(R"(<object pos="0,17"><Camera halfHeight="27" background="#FF00FF"/></object>)");
    for (int number = 1; number <= kStadiumCount; ++number) {
        const Ref<Object> stadium = Build(fmt::format(R"(<include template="InGame/Stadium/Stadium{:02}"/>)", number));
        const Bitmap shot = Screenshot();
        int gaps = 0;
        for (int y = 0; y < shot.height; ++y) {
            for (int x = 0; x < shot.width; ++x) gaps += shot.At(x, y).g == 0;
        }
        EXPECT_EQ(gaps, 0) << "stadium " << number;
        stadium->SetActive(false);
    }
}

}  // namespace
