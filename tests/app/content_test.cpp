/*
 * Builds each listed template and scene, and checks each language's text for characters that the
 * fonts lack, so that a content mistake shows up with its name or its text entry.
 */
#include "data/gstring.h"
#include "engine/core/strings.h"
#include "engine/io/resources.h"
#include "engine/markup/templates.h"
#include "engine/scene/scenes.h"
#include "engine/text/glyph_coverage.h"
#include "support/game_test.h"

namespace {

using ContentTest = GameTest;

TEST_F(ContentTest, EveryTemplateAndSceneBuilds) {
    Templates& templates = Service<Templates>();
    for (const std::string& path : templates.List("")) Guarded(path, [&] { templates.Find(path); });

    for (const std::string& resource : Service<Resources>().List("Scenes")) {
        const size_t start = resource.find('/') + 1;
        // Cuts the folder and the extension away: "Scenes/MainScene.xml" starts at 7 and has its
        // dot at 16, which leaves the 9 letters of "MainScene".
        const std::string name = resource.substr(start, resource.rfind('.') - start);
        Guarded(name, [&] { templates.BuildScene(name, *Object::Create(name, &Service<Scenes>().Storage())); });
    }
}

TEST_F(ContentTest, TheFontsHaveEveryCharacterOfEveryLanguage) {
    for (int i = 0; i < kLanguageCount; ++i) {
        const auto language = static_cast<Language>(i);
        GString::Load(language);
        const std::string texts = Service<Resources>().Read(TextResourcePath(language));
        for (const std::string_view entry : Split(texts, '|')) EXPECT_TRUE(HasEveryGlyph(entry)) << entry;
    }
}

}  // namespace
