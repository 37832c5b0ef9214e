#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"
#include "support/engine_test.h"
#include "support/screenshot.h"

namespace {

constexpr int kStadiumCount = 12;

using StadiumArtTest = EngineTest;

struct View {
    int width, height;
    const char* cameraPos;
    int halfHeight;
};

// The first view is all that the match camera can reach on any screen: x within 50 of the net, y from -10 to 44.
// The second puts the pictures' edges on pixel centres, which a gap of a hair's breadth between them leaves unpainted.
TEST_F(StadiumArtTest, NoStadiumLeavesAGap) {
    for (const View& view : {View{400, 216, "0,17", 27}, View{392, 208, "0.125,17.175", 26}}) {
        Service<Screen>().Resize(view.width, view.height);
        const Ref<Object> camera =
            Build(fmt::format(R"(<object pos="{}"><Camera halfHeight="{}" background="#FF00FF"/></object>)",
                              view.cameraPos, view.halfHeight));
        for (int number = 1; number <= kStadiumCount; ++number) {
            const Ref<Object> stadium =
                Build(fmt::format(R"(<include template="InGame/Stadium/Stadium{:02}"/>)", number));
            const Bitmap shot = Screenshot();
            int gaps = 0;
            for (int y = 0; y < shot.height; ++y) {
                for (int x = 0; x < shot.width; ++x) gaps += shot.At(x, y).g == 0;
            }
            EXPECT_EQ(gaps, 0) << "stadium " << number << " in " << view.width << "x" << view.height;
            stadium->SetActive(false);
        }
        camera->SetActive(false);
    }
}

}  // namespace
