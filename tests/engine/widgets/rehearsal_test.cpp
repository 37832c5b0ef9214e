/*
 * Checks that rehearsing a template ahead of time builds it and traces its glyph masks, so that
 * opening the window later traces none, and that the picture stays the same. The tests compare the
 * running count of traced masks before and after a step, or whole screenshots. Rehearsal is called
 * repeatedly with a time budget until it reports that nothing is left. The last test covers
 * pictures, which are requested from a template and start loading with the next drawn frame.
 */
#include "engine/widgets/rehearsal.h"

#include "engine/core/error.h"
#include "engine/io/resources.h"
#include "engine/markup/templates.h"
#include "engine/render/canvas.h"
#include "engine/render/drawing_test.h"
#include "engine/render/read_ahead.h"
#include "engine/render/screen.h"
#include "engine/text/text_block.h"
#include "engine/widgets/label.h"

namespace {

// Every way in which a text's size on the screen or its letters' places can differ from its template's.
constexpr const char* kWindow = R"(<template>
  <object name="Window" size="800,500">
    <object name="Title" size="600,80" pos="0,190"><Label text="Rehearsed" fontSize="60" outline="0.11" shadow="3,-4"/></object>
    <object name="Squeezed" size="160,50" pos="0,110"><Label text="A title far too long for its box" fontSize="40"/></object>
    <object name="Notes" size="420,150" pos="0,0">
      <Label text="Wrapped lines, &lt;color=#FF0000&gt;tinted&lt;/color&gt; and &lt;size=50%&gt;smaller&lt;/size&gt; ones" wrap="true" fontSize="32"/>
    </object>
    <object name="Scaled" size="300,60" scale="0.8" pos="0,-110"><Label text="Scaled 0.8" fontSize="30"/></object>
    <object name="Tabs" size="600,60" pos="0,-180">
      <RowLayout stretch="true" equal="true"/>
      <object size="10,60"><Label text="First tab" fontSize="30"/></object>
      <object size="10,60"><Label text="Second tab" fontSize="30"/></object>
    </object>
    <object name="Keyed" size="300,60" pos="0,-230"><Label fontSize="30"/></object>
    <object name="Badge" size="40,20" pos="320,-230"><Label text="Sized by its text" fontSize="26" fit="Both"/></object>
    <object name="Later" active="false" size="300,60"><Label text="Shown by code" fontSize="30"/></object>
  </object>
</template>)";

// Used both by the rehearsal and by Open. If the two texts differed, opening would trace letters
// that had not been rehearsed.
void FillIn(Object& window) { window.Find("Keyed")->Get<Label>()->SetText("Filled in by a key"); }

class RehearsalTest : public DrawingTest {
protected:
    RehearsalTest() {
        // The screen's size decides how large the text is drawn, so it is set before anything is
        // rehearsed or opened.
        Service<Screen>().Resize(960, 540);
        Service<Resources>().Override("Templates/Test/Window.xml", kWindow);
        canvas->Add<Canvas>();
        rehearsal.fillTexts = FillIn;
    }

    // Does what a game does to show the window: create it, fill in its text, let the layout settle
    // for a frame, then draw, which is where a missing mask would be traced.
    Ref<Object> Open() {
        const Ref<Object> window = Service<Templates>().Create("Test/Window", canvas.Get());
        FillIn(*window);
        RunFrames(1);
        DrawFrame();
        return window;
    }

    Ref<Object> canvas = Object::Create("Canvas");
    Rehearsal rehearsal;
};

TEST_F(RehearsalTest, AWindowOpensOnMasksThatItsRehearsalTraced) {
    rehearsal.Add("Test/Window");
    // A template that does not exist must not keep the run from finishing.
    rehearsal.Add("Test/Missing");
    EXPECT_FALSE(Service<Templates>().IsBuilt("Test/Window"));
    // With no time at all it still goes on, a step or a glyph at a time.
    int runs = 1;
    while (rehearsal.Run(0)) ASSERT_LT(++runs, 1000);
    // Even without time a call does something, so the loop ends; many calls show that the work is
    // cut into small pieces.
    EXPECT_GT(runs, 20);
    EXPECT_TRUE(Service<Templates>().IsBuilt("Test/Window"));
    RunFrames(1);

    // Taken after the rehearsal and before the window opens, so a difference can come only from
    // opening it.
    const long traced = TracedGlyphMasks();
    const Ref<Object> window = Open();
    EXPECT_EQ(TracedGlyphMasks(), traced);

    // What the window hides is left for the code that shows it, so that the count above could rise.
    window->Find("Later")->SetActive(true);
    RunFrames(1);
    DrawFrame();
    EXPECT_GT(TracedGlyphMasks(), traced);
}

TEST_F(RehearsalTest, ChangesNothingThatIsSeen) {
    Open();
    const Bitmap unrehearsed = Screenshot();

    // The first opening has left its masks behind, so the second picture needs a fresh engine. The
    // restart also takes away the fixture's set-up, which is repeated here with a new canvas and a
    // new Rehearsal.
    RestartEngine();
    Build(R"(<object><Camera halfHeight="54" background="#000000"/></object>)");
    Service<Screen>().Resize(960, 540);
    Service<Resources>().Override("Templates/Test/Window.xml", kWindow);
    canvas = Object::Create("Canvas");
    canvas->Add<Canvas>();
    Rehearsal again;
    again.fillTexts = FillIn;
    again.Add("Test/Window");
    while (again.Run(5)) {
    }
    RunFrames(1);
    Open();
    // Equal byte for byte: a rehearsed mask must not differ by a single shade from one traced on
    // demand.
    EXPECT_EQ(Screenshot().bytes, unrehearsed.bytes);
}

TEST_F(RehearsalTest, BadMarkupIsReportedOnceAndLeftBehind) {
    Service<Resources>().Override("Templates/Test/Broken.xml", "<template><object");
    rehearsal.Add("Test/Broken");
    rehearsal.Add("Test/Window");
    // The error comes out of Run itself. The broken template is dropped with it, so the calls
    // below go on to the next one, and a second throw would fail the test.
    EXPECT_THROW(rehearsal.Run(1), Error);
    while (rehearsal.Run(1)) {
    }
    EXPECT_TRUE(Service<Templates>().IsBuilt("Test/Window"));
}

TEST_F(RehearsalTest, ATextStopsAtItsDeadlineAfterOneNewMask) {
    TextBlock block;
    block.SetText("Only new letters");
    block.SetStyle({.size = 40, .outline = 0.1f});
    const long before = TracedGlyphMasks();
    int calls = 1;
    // With a deadline of 0 each unfinished call adds exactly one mask: the time is checked after a
    // mask, not before, so progress is certain.
    while (!block.Rehearse({600, 100}, 1, 0)) {
        EXPECT_EQ(TracedGlyphMasks() - before, calls);
        ++calls;
    }
    EXPECT_GT(calls, 10);
    // With its masks traced, the text is done at the first call, even without time.
    EXPECT_TRUE(block.Rehearse({600, 100}, 1, 0));
}

// A window's code picks as it opens which of its faces to show, so the hidden ones are read too; a page that two
// sprites share is read once, and a drawn frame starts every load that was asked for.
TEST_F(RehearsalTest, ReadsAheadThePicturesOfEveryPartHiddenOrShown) {
    Service<Resources>().Override("Templates/Test/Faces.xml", R"(<template>
  <object name="Faces">
    <object name="Won" active="false"><Image sprite="UI_Common/Glow"/><object><Image sprite="UI_Common/Rays"/></object></object>
    <object name="Lost"><SpriteView sprite="Texture/Result/Defeat"/></object>
  </object>
</template>)");
    const Ref<Object> faces = Service<Templates>().Find("Test/Faces");
    ASSERT_TRUE(faces);
    ReadPicturesAhead(*faces);

    ReadAhead& ahead = Service<ReadAhead>();
    ASSERT_TRUE(ahead.HasRequests());
    // Drawing hands the requests on and empties the list, which is why the pictures are asked for
    // again before Take.
    DrawFrame();
    EXPECT_FALSE(ahead.HasRequests());

    ReadPicturesAhead(*faces);
    const std::vector<std::shared_ptr<Texture>> asked = ahead.Take();
    // Three sprites but two textures, in the order of the tree, with the hidden part first.
    const std::vector<std::shared_ptr<Texture>> expected = {Sprite::Load("UI_Common/Glow").Record().texture,
                                                            Sprite::Load("Texture/Result/Defeat").Record().texture};
    EXPECT_EQ(asked, expected);
    // Confirms what the list above relies on: Rays lies on the same page as Glow.
    EXPECT_EQ(Sprite::Load("UI_Common/Rays").Record().texture, expected[0]);
}

}  // namespace
