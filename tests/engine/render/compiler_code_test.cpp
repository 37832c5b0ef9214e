#include "engine/render/gl/compiler_code.h"

#include <fstream>
#include <sstream>

#include "engine/render/drawing_test.h"

namespace {

// The resident kilobytes of the shader compiler's code, or -1 when the driver has no such compiler.
long CompilerCodeKilobytes() {
    std::ifstream maps("/proc/self/smaps");
    long kilobytes = -1;
    bool isCompilerCode = false;
    for (std::string line; std::getline(maps, line);) {
        std::istringstream words(line);
        std::string first, second;
        words >> first >> second;
        if (first.find('-') != std::string::npos) {
            isCompilerCode = line.find("libLLVM") != std::string::npos && second.find('x') != std::string::npos;
        } else if (isCompilerCode && first == "Rss:") {
            kilobytes = std::max(kilobytes, 0L) + std::stol(second);
        }
    }
    return kilobytes;
}

using CompilerCodeTest = DrawingTest;

TEST_F(CompilerCodeTest, LeavesMemoryAndComesBackForTheNextShader) {
    Build(R"(<object><SpriteView pixelsPerUnit="1" sprite="Test/Quarters"/></object>)");
    ASSERT_TRUE(Shows(Screenshot(), {-18, 18}, kRed));
    const long compiled = CompilerCodeKilobytes();
    if (compiled < 0) GTEST_SKIP() << "the graphics driver compiles no shaders in this process";

    ReleaseShaderCompilerCode();
    EXPECT_LT(CompilerCodeKilobytes(), compiled / 4);

    // A tint and a second texture in one call make variants that were not compiled before.
    AddPicture("Sky", {0, 0.5f, 1}, 8);
    Build(R"(<object pos="30,-30"><SpriteView pixelsPerUnit="1" sprite="Texture/Sky" color="#FFFF00"/></object>)");
    const Bitmap shot = Screenshot();
    EXPECT_TRUE(Shows(shot, {-18, 18}, kRed));
    EXPECT_TRUE(Shows(shot, {30, -30}, {0, 0.5f, 0}));
}

}  // namespace
