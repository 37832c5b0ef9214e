/*
 * Builds objects from markup and checks the resulting tree, its component fields and the messages
 * for mistakes. Two small components, one with fields of several kinds and one with a required
 * reference, serve as targets. The fixture puts a kit of a constant, a style and a part in place
 * of a resource file, and BuildWithKit imports it ahead of the markup under test. Other tests
 * replace template resources of their own.
 */
#include "engine/markup/templates.h"

#include <gmock/gmock.h>

#include "engine/io/resources.h"
#include "support/engine_test.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

struct Sign : Component {
    struct Line {
        // Lets a nested element fill one entry of the list; its words are split at spaces.
        void Fields(FieldVisitor& field) { field("words", words); }
        std::vector<std::string> words;
    };

    void Fields(FieldVisitor& field) override {
        field("text", text);
        field("tint", tint);
        field("lines", lines);
        field("cells", cells);
        // May stay unbound, whereas the plain reference in NeedsSign makes the build fail if
        // nothing fits.
        field.Optional("other", other);
    }

    std::string text = "default";
    Color tint;
    std::vector<Line> lines;
    std::vector<Ref<Object>> cells;
    Ref<Object> other;
};
// Markup finds components by their registered name and rejects others as unknown.
REGISTER_COMPONENT(Sign);

struct NeedsSign : Component {
    void Fields(FieldVisitor& field) override { field("sign", sign); }
    Ref<Sign> sign;
};
REGISTER_COMPONENT(NeedsSign);

class TemplatesTest : public EngineTest {
protected:
    TemplatesTest() {
        // Has to be in place before a test builds, since the import looks up Test/Parts under this
        // resource path.
        Service<Resources>().Override("Templates/Test/Parts.xml", R"(<kit>
            <const name="testRed" value="#FF0000"/>
            <style name="testLoud" tint="$testRed 0.5" text="styled"/>
            <part name="testCard" title="">
                <object size="10,10">
                    <Sign/>
                    <object name="Title" if="$title"><Sign text="[$title]"/></object>
                    <object name="Body"><slot/></object>
                </object>
            </part>
        </kit>)");
    }
    // The import shares the first line with the markup, so line numbers in error messages still
    // count from the markup itself.
    Ref<Object> BuildWithKit(const std::string& markup) { return Build("<import kit='Test/Parts'/>" + markup); }
};

TEST_F(TemplatesTest, PartsTakeParametersStylesContentAndEdits) {
    // The outer card's children go into the part's slot under Body, while the Sign element edits
    // the Sign the part already has. The repeat starts at 1 and splits each item at the colon: x:1
    // gives Cell1 with text x at height 1, y:2 gives Cell2 with text y at height 2.
    const Ref<Object> card = BuildWithKit(R"(
        <testCard title="Hi" style="testLoud" text="own" size="30,40">
            <Sign cells="Cell*"><lines words="a b"/><lines words="c"/></Sign>
            <edit path="Title" pos="1,2" tint="$testRed"/>
            <repeat each="x:1 y:2" as="label height" from="1"><testCard name="Cell$i" text="$label" pos="0,$height"/></repeat>
        </testCard>)");
    const Ref<Sign> sign = card->Get<Sign>();
    EXPECT_EQ(card->Size(), Vec2(30, 40));
    // The style sets text to styled, but an attribute on the element itself wins over it.
    EXPECT_EQ(sign->text, "own");
    // Red comes from the constant, and the 0.5 after it replaces the alpha.
    EXPECT_EQ(sign->tint, (Color{1, 0, 0, 0.5f}));
    ASSERT_EQ(sign->lines.size(), 2u);
    EXPECT_THAT(sign->lines[0].words, ElementsAre("a", "b"));
    // The pattern Cell* is resolved although the cells come later in the markup and sit deeper in
    // the tree.
    EXPECT_THAT(sign->cells, ElementsAre(card->Find("Body/Cell1").Get(), card->Find("Body/Cell2").Get()));
    EXPECT_EQ(card->Find("Title")->Get<Sign>()->text, "[Hi]");
    EXPECT_EQ(card->Find("Title")->LocalPosition(), Vec2(1, 2));
    EXPECT_EQ(card->Find("Body/Cell2")->Get<Sign>()->text, "y");
    // The cells give no title, so the default empty text makes the condition false and the object
    // is left out.
    EXPECT_FALSE(card->Find("Body/Cell2/Title"));
}

TEST_F(TemplatesTest, ReferencesBindByFieldNameByNearestNameOrToATemplate) {
    Service<Resources>().Override("Templates/Test/Row.xml",
                                  "<template text='row'><object><Sign text='$text'/></object></template>");
    // NeedsSign names no target, so its field name sign finds the object of that name. Two objects
    // are called twin: the one beside the Sign must win over the one higher up, though that comes
    // first.
    const Ref<Object> root = Build(R"(<object><NeedsSign/><object name="twin"/>
        <object><object name="sign"><Sign other="twin"/></object><object name="twin" tag="near"/></object>
        <include name="row" template="Test/Row" text="included" other="template:Test/Row"/></object>)");
    EXPECT_EQ(root->Get<NeedsSign>()->sign->other->Tag(), "near");
    const Ref<Sign> row = root->Find("row")->Get<Sign>();
    EXPECT_EQ(row->text, "included");
    // A template reference gives the built template itself, which stays inactive and serves to be
    // cloned.
    EXPECT_FALSE(row->other->ActiveInScene());
    // The clone has the template's default text, so the value given to the include did not leak
    // into it.
    EXPECT_EQ(row->other->Clone()->Get<Sign>()->text, "row");
}

TEST_F(TemplatesTest, MistakesNameTheirLine) {
    // Each number is the line of the faulty attribute or element within the markup. In the third
    // case the attribute stands two line breaks below its element's name, hence 3. A path of one
    // dot means the object itself, which has no Sign there.
    const std::pair<const char*, const char*> cases[] = {
        {"<object>\n<Nope/></object>", ":2: unknown component <Nope>"},
        {"<object>\n<nope/></object>", ":2: unknown part <nope>"},
        {"<object><Sign\n\nnope='1'/></object>", ":3: Sign has no field \"nope\""},
        {"<testCard\ntint='red'/>", ":2: tint: \"red\" is not a colour"},
        {"<object\npos='$nope'/>", ":2: unknown name $nope"},
        {"<object>\n<NeedsSign/></object>", ":2: NeedsSign.sign is not bound to any Sign"},
        {"<object>\n<NeedsSign sign='.'/></object>", ":2: sign: \".\" has no Sign"},
        {"<object>\n<Sign other='nope'/></object>", ":2: other: no object \"nope\""},
        {"<part name='loop'><loop/></part><loop/>", "contains itself"},
        {"<object>\n<Sign></object>", ":2: Start-end tags mismatch"},
    };
    for (const auto& [markup, message] : cases) {
        const std::string text = markup;
        EXPECT_THAT([&] { BuildWithKit(text); }, testing::ThrowsMessage<Error>(HasSubstr(message))) << markup;
    }
}

TEST_F(TemplatesTest, APreparedTemplateIsBuiltFromWhatWasPrepared) {
    Templates& templates = Service<Templates>();
    Service<Resources>().Override("Templates/Test/Prepared.xml",
                                  "<template><object><Sign text='first'/></object></template>");
    templates.Prepare("Test/Prepared");
    // Preparing a template that does not exist is no error; it just does not count as prepared.
    templates.Prepare("Test/Missing");
    EXPECT_TRUE(templates.IsPrepared("Test/Prepared"));
    EXPECT_FALSE(templates.IsPrepared("Test/Missing"));
    EXPECT_FALSE(templates.IsBuilt("Test/Prepared"));

    // Changed after preparing, so the text first below proves that the file was not read again.
    Service<Resources>().Override("Templates/Test/Prepared.xml",
                                  "<template><object><Sign text='later'/></object></template>");
    EXPECT_EQ(templates.Find("Test/Prepared")->Get<Sign>()->text, "first");
    // Building uses up the prepared copy: the template moves from prepared to built.
    EXPECT_FALSE(templates.IsPrepared("Test/Prepared"));
    EXPECT_TRUE(templates.IsBuilt("Test/Prepared"));
}

}  // namespace
