/*
 * Prepares the scene that drawing tests share and compares single pixels of their screenshots. The
 * constructor sets up screen, camera and atlas before a test's body runs. Pictures are painted by
 * a function, encoded as PNG and put in the resources beside a JSON description, so that sprites
 * find them by name as they would find files.
 */
#include "engine/render/drawing_test.h"

#include "engine/core/files.h"
#include "engine/io/resources.h"
#include "engine/render/screen.h"

namespace {

// Paints with y counting down from the top row. The PNG is read back before `folder` goes out of
// scope.
std::string Png(int side, const std::function<Color(int, int)>& colorAt) {
    Bitmap bitmap(side, side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const Color color = colorAt(x, y) * 255;
            std::ranges::copy(std::array{color.r, color.g, color.b, color.a}, bitmap.Pixel(x, y));
        }
    }
    const TemporaryFolder folder;
    const std::string file = folder.Path() + "/picture.png";
    bitmap.SavePng(file);
    return ReadFile(file);
}

}  // namespace

DrawingTest::DrawingTest() {
    Service<Screen>().Resize(192, 108);
    // Half of the screen's 108 pixels is 54, which makes one unit one pixel.
    camera = Build(R"(<object><Camera halfHeight="54" background="#000000"/></object>)");

    // Around the quarters lies a colour that must never be seen.
    Service<Resources>().Override("Atlas/Test_0.png", Png(64, [](int x, int y) {
                                      // The sprites' rect covers pixels 8 to 47 and the quarters
                                      // reach from 6 to 49, so blending at an edge has two spare
                                      // pixels before it meets magenta. The quarters join at 8 +
                                      // 20 = 28.
                                      if (x < 6 || y < 6 || x >= 50 || y >= 50) return Color{1, 0, 1};
                                      return y < 28 ? (x < 28 ? kRed : kGreen) : (x < 28 ? kBlue : kWhite);
                                  }));
    // Both "trim" and "border" run left, top, right, bottom: "Trimmed" is empty for 40 on the left
    // and 40 at the bottom.
    Service<Resources>().Override("Atlas/Test.json", R"({"pages": ["Atlas/Test_0.png"], "sprites": {
        "Quarters": {"rect": [8,8,40,40], "size": [40,40]},
        "Trimmed": {"rect": [8,8,40,40], "size": [80,80], "trim": [40,0,0,40]},
        "Framed": {"rect": [8,8,40,40], "size": [40,40], "border": [30,0,5,0]}}})");
}

void DrawingTest::AddPicture(const std::string& name, Color color, int side) {
    AddPicture(name, side, [&](int, int) { return color; });
}

void DrawingTest::AddPicture(const std::string& name, int side, const std::function<Color(int, int)>& colorAt) {
    Service<Resources>().Override("Texture/" + name + ".png", Png(side, colorAt));
    Service<Resources>().Override("Texture/" + name + ".json",
                                  fmt::format(R"({{"rect": [0,0,{0},{0}], "size": [{0},{0}]}})", side));
}

testing::AssertionResult DrawingTest::Shows(const Bitmap& shot, Vec2 point, Color color) {
    // Bitmap rows count downwards, so y is subtracted: on the 192x108 screen {-18, 18} is pixel
    // (78, 36). Offsets may run from -96 to 95 across and from -53 to 54 up.
    const Color seen = shot.At(shot.width / 2 + static_cast<int>(point.x), shot.height / 2 - static_cast<int>(point.y));
    const Color error = seen - color;
    // The tolerance is about five steps of 255, enough for rounding in blends. Alpha is not
    // compared.
    if (std::max({std::abs(error.r), std::abs(error.g), std::abs(error.b)}) < 0.02f) return testing::AssertionSuccess();
    return testing::AssertionFailure() << fmt::format("at {},{}: {:.2} {:.2} {:.2}", point.x, point.y, seen.r, seen.g,
                                                      seen.b);
}
