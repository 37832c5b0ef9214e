#include <gmock/gmock.h>

#include "engine/io/resources.h"
#include "engine/platform/offscreen.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/drawing_test.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_view.h"
#include "engine/render/warm_up.h"
#include "engine/scene/scenes.h"

namespace {

using RendererTest = DrawingTest;
using testing::ElementsAre;
using testing::HasSubstr;

std::string View(std::string_view object, std::string_view view) {
    return fmt::format(R"(<object {}><SpriteView pixelsPerUnit="1" {}/></object>)", object, view);
}

TEST_F(RendererTest, SpritesLandWhereTheirLayoutSays) {
    struct Case {
        const char* object;
        const char* view;
        std::vector<std::pair<Vec2, Color>> pixels;
    };
    const Case cases[] = {
        {"",
         R"(sprite="Test/Quarters")",
         {{{-18, 18}, kRed}, {{18, 18}, kGreen}, {{-18, -18}, kBlue}, {{22, 0}, kBlack}}},
        {"", R"(sprite="Test/Quarters" flipX="true")", {{{-10, 10}, kGreen}, {{10, -10}, kBlue}}},
        {R"(turn="0,180")", R"(sprite="Test/Quarters")", {{{-10, 10}, kGreen}}},
        {R"(rotation="90")", R"(sprite="Test/Quarters")", {{{-10, 10}, kGreen}, {{-10, -10}, kRed}}},
        {"",
         R"(sprite="Test/Trimmed")",
         {{{10, 30}, kRed}, {{30, 10}, kWhite}, {{-3, 10}, kBlack}, {{10, -3}, kBlack}}},
        {R"(size="160,40")", R"(sprite="Test/Framed")", {{{-63, 10}, kRed}, {{-57, 10}, kGreen}, {{78, 10}, kGreen}}},
        {R"(size="160,40")", R"(sprite="Test/Framed" flipX="true")", {{{63, 10}, kRed}, {{57, 10}, kGreen}}},
        {R"(size="110,40")",
         R"(sprite="Test/Quarters" tiled="true")",
         {{{-45, 10}, kRed}, {{-25, 10}, kGreen}, {{-5, 10}, kRed}, {{52, 10}, kGreen}, {{58, 10}, kBlack}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(View(c.object, c.view));
        const Ref<Object> object = Build(View(c.object, c.view));
        const Bitmap shot = Screenshot();
        for (const auto& [point, color] : c.pixels) EXPECT_TRUE(Shows(shot, point, color));
        object->SetActive(false);
    }
}

TEST_F(RendererTest, MaterialsShadeOverWhatIsBehind) {
    AddPicture("HalfRed", kRed.WithAlpha(0.5f), 40);
    Build(View(R"(size="100,100")", R"(color="#0000FF")"));
    const Ref<SpriteView> view = Build(View("", R"(sprite="Texture/HalfRed")"))->Get<SpriteView>();
    const std::pair<const char*, Color> cases[] = {{"Plain", {0.5f, 0, 0.5f}},
                                                   {"Additive", {0.5f, 0, 1}},
                                                   {"White", {0.5f, 0.5f, 1}},
                                                   {"Grey", {0.15f, 0.15f, 0.65f}}};
    for (const auto& [material, color] : cases) {
        view->material = Material::Named(material);
        EXPECT_TRUE(Shows(Screenshot(), {}, color)) << material;
    }

    view->sprite = Sprite::Load("Test/Quarters");
    view->material = Material::Named("Plain").Copy();
    view->material.SetFloat("_ScrollX", -1.75f);
    const Bitmap scrolled = Screenshot();
    EXPECT_TRUE(Shows(scrolled, {-15, 10}, kRed));
    EXPECT_TRUE(Shows(scrolled, {0, 10}, kGreen));
    EXPECT_TRUE(Shows(scrolled, {15, 10}, kRed));
    EXPECT_EQ(Material::Named("Plain").Values().scroll, Vec2{});
}

TEST_F(RendererTest, MasksAndGroupAlphasNest) {
    const Ref<Object> canvas = Build(R"(<object><Canvas/><AlphaGroup alpha="0.5"/>
        <object size="800,800"><Mask insets="200,0,0,0"/>
          <object size="2000,400"><Mask/><AlphaGroup alpha="0.5" interactable="false"/>
            <object name="Inner" size="1600,1600" rotation="90"><SpriteView sprite="Test/Quarters"/></object>
          </object></object></object>)");
    const Bitmap shot = Screenshot();
    EXPECT_TRUE(Shows(shot, {-17, 17}, kGreen * 0.25f));
    EXPECT_TRUE(Shows(shot, {37, -17}, kBlue * 0.25f));
    for (const Vec2 outside : {Vec2{-23, 10}, Vec2{43, 10}, Vec2{10, 23}}) EXPECT_TRUE(Shows(shot, outside, kBlack));

    const DrawItem item = ListDrawables().at(0);
    EXPECT_FALSE(item.interactable);
    EXPECT_EQ(PlacementOf(*canvas->FindBelow("Inner")).clip, item.placement.clip);
}

TEST_F(RendererTest, DrawsTheWorldBySortingThenTheCanvases) {
    Build(R"(<object>
        <object name="hud"><Canvas sortingOrder="-5"/><SpriteView sortingOrder="9"/>
          <object name="lifted"><Canvas sortingOrder="3"/><SpriteView/></object>
          <object name="hudChild"><SpriteView sortingOrder="-9"/></object>
        </object>
        <object name="popup"><Canvas sortingOrder="1"/><SpriteView/></object>
        <object name="sign"><Canvas worldSpace="true" sortingOrder="2"/><SpriteView/></object>
        <object name="ball"><SpriteView sortingOrder="5"/></object>
        <object name="near" pos="0,-1"><SortingGroup depthFromHeight="true"/><SpriteView sortingOrder="99"/>
          <object name="nearShadow"><SpriteView/></object>
        </object>
        <object name="far" pos="0,1"><SortingGroup depthFromHeight="true"/><SpriteView/></object>
        <object name="hidden" active="false"><SpriteView/></object>
        <object name="disabled"><SpriteView enabled="false"/></object>
        <object name="court"><SpriteView sortingOrder="-1"/></object>
      </object>)");
    std::vector<std::string> names;
    for (const DrawItem& item : ListDrawables()) names.push_back(item.drawable->Owner().Name());
    EXPECT_THAT(
        names, ElementsAre("court", "far", "nearShadow", "near", "sign", "ball", "hud", "hudChild", "popup", "lifted"));
}

TEST_F(RendererTest, CanvasesAlwaysHoldTheDesignSize) {
    const Ref<Object> canvas = Build(R"(<object><Canvas/>
        <object name="Card" size="50,60"><Canvas/></object>
        <object anchor="top-right" size="100,100"><SpriteView color="#FF0000"/></object></object>)");
    const std::pair<Vec2, Vec2> cases[] = {
        {{1024, 768}, {1920, 1440}}, {{2400, 1080}, {2400, 1080}}, {{640, 360}, {1920, 1080}}};
    for (const auto& [pixels, size] : cases) {
        Service<Screen>().Resize(static_cast<int>(pixels.x), static_cast<int>(pixels.y));
        EXPECT_LT(Distance(canvas->Size(), size), 0.01f);
        EXPECT_TRUE(Shows(Screenshot(), pixels / 2.0f - 1.0f, kRed));
    }
    EXPECT_EQ(canvas->Find("Card")->Size(), Vec2(50, 60));
}

TEST_F(RendererTest, TheCameraDrawsWhereItConverts) {
    Build(View(R"(pos="110,0" size="3,3")", R"(color="#FF0000")"));
    Camera& lens = *Camera::Main();
    camera->SetPosition({100, 0});
    lens.halfHeight = 27;
    lens.roll = 90;
    EXPECT_LT(Distance(lens.WorldToScreen({110, 0}), {96, 34}), 0.01f);
    EXPECT_LT(Distance(lens.ScreenToWorld({96, 34}), {110, 0}), 0.01f);
    EXPECT_TRUE(Shows(Screenshot(), {0, -20}, kRed));

    const Ref<Object> second = Build("<object><Camera/></object>");
    EXPECT_EQ(&Camera::Main()->Owner(), second.Get());
    second->Destroy();
    RunFrames(1);
    EXPECT_EQ(Camera::Main(), &lens);
}

TEST_F(RendererTest, InterleavedTexturesShareADrawCall) {
    const Color colors[] = {kRed, kGreen, kBlue, kWhite};
    // A picture of one pixel has no mipmaps, which makes it another kind of texture, and kinds are bound in another
    // order than they are met.
    for (int i = 0; i < 4; ++i) AddPicture(std::to_string(i), colors[i], i % 2 ? 6 : 1);
    for (int i = 0; i < 12; ++i) {
        Build(View(fmt::format(R"(pos="{},0" size="4,4")", i * 6), fmt::format(R"(sprite="Texture/{}")", i % 4)));
    }
    EXPECT_EQ(DrawFrame().drawCalls, 1);
    const Bitmap shot = Screenshot();
    for (int i = 0; i < 12; ++i) EXPECT_TRUE(Shows(shot, {i * 6, 0}, colors[i % 4]));
}

// Large pictures take calls of their own. A later one of the same picture joins the earlier call when nothing drawn
// between them lies over it, and the order of what overlaps is kept.
TEST_F(RendererTest, ACallJoinsAnEarlierOneOfItsPictureOverWhatItDoesNotOverlap) {
    AddPicture("Red", kRed);
    AddPicture("Blue", kBlue);
    struct Case {
        float middleX;
        int drawCalls;
    };
    for (const Case& test : {Case{0, 2}, Case{40, 3}}) {
        SCOPED_TRACE(test.middleX);
        const Ref<Object> left = Build(View(R"(pos="-60,0" size="56,56")", R"(sprite="Texture/Red")"));
        const Ref<Object> middle =
            Build(View(fmt::format(R"(pos="{},0" size="56,56")", test.middleX), R"(sprite="Texture/Blue")"));
        const Ref<Object> right = Build(View(R"(pos="60,0" size="56,56")", R"(sprite="Texture/Red")"));
        EXPECT_EQ(DrawFrame().drawCalls, test.drawCalls);
        const Bitmap shot = Screenshot();
        EXPECT_TRUE(Shows(shot, {-60, 0}, kRed));
        EXPECT_TRUE(Shows(shot, {test.middleX - 20, 0}, kBlue));
        EXPECT_TRUE(Shows(shot, {50, 0}, kRed));
        for (const Ref<Object>& object : {left, middle, right}) object->SetActive(false);
    }
}

// The walk passes by what has never drawn, so what comes to draw there must say so to all above it.
TEST_F(RendererTest, DrawsWhatComesUnderAPartOfTheTreeThatDrewNothing) {
    AddPicture("Red", kRed);
    AddPicture("Blue", kBlue);
    const Ref<Object> bare = Object::Create("Bare");
    const Ref<Object> inner = Object::Create("Inner", bare.Get());
    const Ref<Object> other = Object::Create("Other");
    const Ref<Object> moved = Build(View(R"(pos="40,0" size="20,20")", R"(sprite="Texture/Blue")"));
    DrawFrame();
    Build(View(R"(pos="-40,0" size="20,20")", R"(sprite="Texture/Red")"), inner.Get());
    moved->SetParent(other.Get());
    const Bitmap shot = Screenshot();
    EXPECT_TRUE(Shows(shot, {-40, 0}, kRed));
    EXPECT_TRUE(Shows(shot, {40, 0}, kBlue));
}

// A one-pixel picture tiled over the screen is a quad for each pixel, some 83,000 corners: more than a call's 16-bit
// indices reach from one base, so the batch moves on to another base and the driver is told where it starts.
TEST_F(RendererTest, AFrameHoldsMoreCornersThanAnIndexReaches) {
    AddPicture("Dot", kGreen, 1);
    AddPicture("Spot", kRed);
    Build(View(R"(size="192,108")", R"(sprite="Texture/Dot" tiled="true")"));
    Build(View(R"(pos="88,48" size="8,8")", R"(sprite="Texture/Spot")"));
    EXPECT_EQ(DrawFrame().triangles, 2 * (192 * 108 + 1));
    const Bitmap shot = Screenshot();
    for (const Vec2 point : {Vec2{-95, -53}, Vec2{95, -53}, Vec2{0, 0}, Vec2{-95, 53}, Vec2{80, 53}}) {
        EXPECT_TRUE(Shows(shot, point, kGreen)) << point.x << "," << point.y;
    }
    EXPECT_TRUE(Shows(shot, {88, 48}, kRed));
}

// The card may hold a picture a little larger than it is, so that no side is a power of two.
TEST_F(RendererTest, PicturesKeepTheirEdgesWhateverTheirSize) {
    for (const int side : {8, 6, 1}) {
        SCOPED_TRACE(side);
        const std::string name = fmt::format("Edged{}", side);
        AddPicture(name, side, [&](int x, int y) { return x == side - 1 || y == side - 1 ? kGreen : kRed; });
        const Ref<Object> object = Build(View(R"(size="80,80")", fmt::format(R"(sprite="Texture/{}")", name)));
        const Bitmap shot = Screenshot();
        EXPECT_TRUE(Shows(shot, {39, 0}, kGreen));
        EXPECT_TRUE(Shows(shot, {0, -39}, kGreen));
        EXPECT_TRUE(Shows(shot, {-39, 39}, side == 1 ? kGreen : kRed));
        object->SetActive(false);
    }
}

// While the first frames compile the rasteriser's variants, the screen shows only what it draws.
TEST_F(RendererTest, WarmingUpLeavesNothingOnTheScreen) {
    Build(View(R"(size="192,108")", R"(color="#FFFFFF")"));
    Service<WarmUp>().Request();
    for (int frame = 0; frame < 30; ++frame) ASSERT_TRUE(Shows(Screenshot(), {-96, -53}, kWhite)) << frame;
}

TEST_F(RendererTest, SkipsWhatAnOpaqueBackdropHides) {
    Build(View("", R"(sprite="Test/Quarters")"));
    const Ref<Object> cover = Build(View(R"(size="192,108")", R"(color="#FF000080")"));
    EXPECT_EQ(DrawFrame().triangles, 4);
    cover->Get<SpriteView>()->color.a = 1;
    EXPECT_EQ(DrawFrame().triangles, 2);
    EXPECT_TRUE(Shows(Screenshot(), {-96, 0}, kRed));
    cover->SetSize({190, 108});
    EXPECT_EQ(DrawFrame().triangles, 4);
    // A cover short of the edge leaves it to the clearing: nothing of the frames before shows there.
    EXPECT_TRUE(Shows(Screenshot(), {-96, 0}, kBlack));
}

// A picture faded so far that no vertex keeps a shade of colour changes no pixel, so it is neither drawn nor loaded:
// a splash that fades in from nothing does not hold up the frame before it shows.
TEST_F(RendererTest, WhatFadesToNothingNeitherDrawsNorLoads) {
    AddPicture("Faded", kRed, 64);
    Build(View(R"(size="192,108")", R"(color="#0000FF")"));
    const Ref<SpriteView> view = Build(View(R"(size="40,40")", R"(sprite="Texture/Faded")"))->Get<SpriteView>();
    view->color.a = 0.0015f;
    const FrameStats faded = DrawFrame();
    EXPECT_EQ(faded.drawCalls, 1);
    EXPECT_EQ(faded.textureBytes, 0);
    EXPECT_TRUE(Shows(Screenshot(), {}, kBlue));
    // A shade more is a step of the fade.
    view->color.a = 0.0025f;
    EXPECT_GT(DrawFrame().textureBytes, 0);
}

TEST_F(RendererTest, IdleTexturesMakeWayAndComeBack) {
    constexpr size_t kBudget = 30'000;  // one picture of 64x64
    AddPicture("Red", kRed, 64);
    AddPicture("Green", kGreen, 64);
    Offscreen offscreen(kBudget);
    const Ref<SpriteView> view = Build(View("", ""))->Get<SpriteView>();
    for (const auto& [name, color] :
         {std::pair{"Texture/Red", kRed}, {"Texture/Green", kGreen}, {"Texture/Red", kRed}}) {
        view->sprite = Sprite::Load(name);
        EXPECT_LE(offscreen.Draw().textureBytes, kBudget);
        EXPECT_TRUE(Shows(offscreen.Screenshot(), {}, color));
    }
}

// A picture drawn small for some seconds keeps only its smaller levels on the card, and is read again in full once it
// is drawn large.
TEST_F(RendererTest, APictureDrawnSmallLeavesOutItsFullSize) {
    // Columns of one pixel: at full size they stand apart, at every smaller level they blend.
    AddPicture("Stripes", 96, [](int x, int) { return x % 2 ? kGreen : kRed; });
    Offscreen offscreen;
    const Ref<Object> object = Build(View(R"(size="24,24")", R"(sprite="Texture/Stripes")"));
    constexpr size_t kFullBytes = 96 * 96 * 4 * 4 / 3;
    EXPECT_EQ(offscreen.Draw().textureBytes, kFullBytes);
    const Bitmap whole = offscreen.Screenshot();
    size_t bytes = kFullBytes;
    for (int frame = 0; frame < 20 * 60 && bytes == kFullBytes; ++frame) bytes = offscreen.Draw().textureBytes;
    EXPECT_EQ(bytes, kFullBytes / 4);
    EXPECT_EQ(offscreen.Screenshot().bytes, whole.bytes);

    object->SetSize({96, 96});
    EXPECT_EQ(offscreen.Draw().textureBytes, kFullBytes);
    const Bitmap shot = offscreen.Screenshot();
    const bool isRedFirst = Shows(shot, {0, 0}, kRed);
    EXPECT_TRUE(Shows(shot, {0, 0}, isRedFirst ? kRed : kGreen));
    EXPECT_TRUE(Shows(shot, {1, 0}, isRedFirst ? kGreen : kRed));
}

// Until a picture is on the card its decoded copy takes as much again, and the budget holds that too.
TEST_F(RendererTest, ALoadingPictureMakesRoomForItsDecodedCopy) {
    AddPicture("Red", kRed, 64);
    AddPicture("Green", kGreen, 64);
    AddPicture("Blue", kBlue, 64);
    Offscreen offscreen(70'000);  // three pictures of 64x64 on the card, but not two of them beside two copies
    const Ref<SpriteView> view = Build(View("", ""))->Get<SpriteView>();
    view->sprite = Sprite::Load("Texture/Red");
    const size_t onePicture = offscreen.Draw().textureBytes;
    view->sprite = Sprite::Load("Texture/Green");
    EXPECT_EQ(offscreen.Draw().textureBytes, 2 * onePicture);
    view->sprite = Sprite::Load("Texture/Blue");
    EXPECT_EQ(offscreen.Draw().textureBytes, 2 * onePicture);
    EXPECT_TRUE(Shows(offscreen.Screenshot(), {}, kBlue));
    view->sprite = Sprite::Load("Texture/Red");
    offscreen.Draw();
    EXPECT_TRUE(Shows(offscreen.Screenshot(), {}, kRed));
}

TEST_F(RendererTest, APictureDroppedForANewOneInTheSameFrameComesBack) {
    constexpr size_t kBudget = 30'000;  // one picture of 64x64
    AddPicture("Red", kRed, 64);
    AddPicture("Green", kGreen, 64);
    Offscreen offscreen(kBudget);
    const Ref<Object> green = Build(View(R"(pos="-40,0" size="20,20")", R"(sprite="Texture/Green")"));
    const Ref<Object> red = Build(View(R"(pos="40,0" size="20,20")", R"(sprite="Texture/Red")"));
    green->SetActive(false);
    offscreen.Draw();
    // Red stays on the card, idle, while nothing needs its room.
    red->SetActive(false);
    offscreen.Draw();
    offscreen.Draw();
    // Green, new and first in the frame, takes that room after Red has been found on the card.
    green->SetActive(true);
    red->SetActive(true);
    offscreen.Draw();
    const Bitmap shot = offscreen.Screenshot();
    EXPECT_TRUE(Shows(shot, {-40, 0}, kGreen));
    EXPECT_TRUE(Shows(shot, {40, 0}, kRed));
}

// A gone scene's pictures leave the card within seconds, the new scene's only after the usual two idle minutes.
TEST_F(RendererTest, WhatOnlyAGoneSceneDrewLeavesTheCardSoon) {
    AddPicture("Red", kRed, 64);
    AddPicture("Green", kGreen, 64);
    AddPicture("Blue", kBlue, 64);
    const auto scene = [](std::string_view sprites) {
        std::string markup = "<scene>";
        for (const std::string_view sprite : {"Red", "Green", "Blue"}) {
            if (sprites.find(sprite) != std::string_view::npos) {
                markup += fmt::format(R"(<object name="{0}"><SpriteView sprite="Texture/{0}"/></object>)", sprite);
            }
        }
        return markup + "</scene>";
    };
    Service<Resources>().Override("Scenes/Old.xml", scene("Red Green"));
    Service<Resources>().Override("Scenes/New.xml", scene("Green Blue"));
    Offscreen offscreen;
    Scenes& scenes = Service<Scenes>();
    scenes.Load("Old");
    RunFrames(1);
    const size_t twoPictures = offscreen.Draw().textureBytes;

    scenes.Load("New");
    RunFrames(1);
    const auto drawSeconds = [&](int seconds) {
        for (int frame = 0; frame < seconds * 60; ++frame) offscreen.Draw();
    };
    drawSeconds(6);
    EXPECT_EQ(offscreen.Draw().textureBytes, twoPictures * 3 / 2);
    // Blue has been drawn after the way into the scene, so it waits as long as any idle picture does.
    scenes.Find("Blue")->SetActive(false);
    drawSeconds(11);
    EXPECT_EQ(offscreen.Draw().textureBytes, twoPictures);
    EXPECT_TRUE(Shows(offscreen.Screenshot(), {}, kGreen));
}

TEST_F(RendererTest, KeptDescriptionsServeLaterEnginesWhatTheirOwnFilesSay) {
    Sprite::KeepDescriptions(true);
    AddPicture("Kept", kRed, 8);
    const Sprite first = Sprite::Load("Texture/Kept");
    RestartEngine();
    AddPicture("Kept", kRed, 8);
    const Sprite again = Sprite::Load("Texture/Kept");
    EXPECT_EQ(again.Size(), first.Size());
    EXPECT_NE(again.Record().texture, first.Record().texture) << "each engine has textures of its own";
    RestartEngine();
    AddPicture("Kept", kRed, 16);
    EXPECT_EQ(Sprite::Load("Texture/Kept").Size(), Vec2(16, 16)) << "a file that changed is read again";
    Sprite::KeepDescriptions(false);
}

TEST_F(RendererTest, BadSpritesAreReportedByName) {
    EXPECT_FALSE(Sprite::Find("Test/Nothing"));
    EXPECT_FALSE(Sprite::Find("NoAtlas", "Quarters"));
    EXPECT_THROW(Build(View("", R"(sprite="Test/Nothing")")), Error);
    Service<Resources>().Override("Texture/Odd.json", R"({"rect": [1]})");
    EXPECT_THAT([] { Sprite::Find("Texture/Odd"); }, testing::ThrowsMessage<Error>(HasSubstr("Texture/Odd.json")));

    // Pixels are not read until they are drawn, and a failure is reported once.
    Service<Resources>().Override("Atlas/Test_0.png", "not a picture");
    Build(View("", R"(sprite="Test/Quarters")"));
    RunFrames(2);
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    DrawFrame();
    DrawFrame();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Atlas/Test_0.png")));
}

}  // namespace
