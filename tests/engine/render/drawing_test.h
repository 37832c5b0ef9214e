// A fixture with a small screen on which one world unit is one pixel, a black background and a tiny atlas.
#pragma once

#include <functional>

#include "engine/render/bitmap.h"
#include "support/engine_test.h"
#include "support/screenshot.h"

inline constexpr Color kRed{1, 0, 0};
inline constexpr Color kGreen{0, 1, 0};
inline constexpr Color kBlue{0, 0, 1};

// "Test/Quarters" is 40x40: red and green above blue and white. "Test/Trimmed" has the same pixels in the top right
// of 80x80, and "Test/Framed" has them with borders of 30 on the left and 5 on the right.
class DrawingTest : public EngineTest {
protected:
    DrawingTest();

    // Serves a picture of one colour as the sprite "Texture/NAME".
    void AddPicture(const std::string& name, Color color, int side = 8);
    void AddPicture(const std::string& name, int side, const std::function<Color(int, int)>& colorAt);

    // Whether the pixel at this offset from the centre of the screen (y up) has the colour.
    static testing::AssertionResult Shows(const Bitmap& shot, Vec2 point, Color color);

    Ref<Object> camera;
};
