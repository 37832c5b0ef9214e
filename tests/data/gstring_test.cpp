/*
 * Checks how texts are read from a language resource, how the game language is chosen and how
 * labels follow it. The fixture counts announcements of a language change, so a test can tell a
 * completed load from a failed one. LoadGerman puts its own text in place of the German resource
 * before loading it.
 */
#include "data/gstring.h"

#include <gmock/gmock.h>

#include "engine/io/device.h"
#include "engine/io/preferences.h"
#include "engine/io/resources.h"
#include "engine/text/text_settings.h"
#include "engine/widgets/label.h"
#include "support/engine_test.h"

namespace {

class GStringTest : public EngineTest {
protected:
    GStringTest() {
        GString::ChangeLanguage.Add(&listener, [this] { ++changes; });
    }

    void LoadGerman(std::string texts) {
        Service<Resources>().Override("Gstring/GSTR_DE", std::move(texts));
        GString::Load(Language::DE);
    }

    Tracked listener;
    int changes = 0;
};

TEST_F(GStringTest, EntriesAreCutWithoutTrimming) {
    // Bars separate entries and empty ones are skipped. The key ends at the first dollar sign and
    // the text at the second, so "two" is dropped. The line break stays part of the key, which is
    // why plain "B" is unknown and comes back as itself.
    LoadGerman("|A$ x ||K$one$two|\nB$y|");
    EXPECT_EQ(GString::Get("A"), " x ");
    EXPECT_EQ(GString::Get("K"), "one");
    EXPECT_EQ(GString::Get("\nB"), "y");
    EXPECT_EQ(GString::Get("B"), "B");
    EXPECT_EQ(GString::Get(""), "Null");
    EXPECT_EQ(changes, 1);
}

TEST_F(GStringTest, AFaultyOrMissingResourceAnnouncesNothing) {
    // The first text ends in an entry without a dollar sign, the second repeats a key. Entries
    // read before the fault stay, so "A" still answers.
    for (const char* texts : {"A$x|\n", "A$x|A$y"}) {
        EXPECT_THROW(LoadGerman(texts), Error);
        EXPECT_EQ(GString::Get("A"), "x");
    }
    GString::Load(Language::Max);
    EXPECT_EQ(GString::Get("A"), "A");
    EXPECT_EQ(changes, 0);
}

TEST_F(GStringTest, TheStoredChoiceOutranksTheDevice) {
    const struct {
        const char* locale;
        const char* stored;
        Language language;
        const char* storedAfter;
    } cases[] = {
        {"pt_PT", "", Language::PT_BR, "PT_BR"},
        {"zh", "", Language::Zh_Hans, "Zh_Hans"},
        {"zh_TW", "", Language::Zh_Hant, "Zh_Hant"},
        {"ar", "", Language::EN, "EN"},
        {"de", "KO", Language::KO, "KO"},
        {"de", "ko", Language::EN, "ko"},
        {"de", "Max", Language::EN, "Max"},
    };
    // A stored value that names no language, such as "ko" in lower case, gives English, not the
    // device's German, and is left as it was. Only an empty setting is filled from the device.
    for (const auto& [locale, stored, language, storedAfter] : cases) {
        Service<Device>().SetLocale(locale);
        Service<Preferences>().SetString("SYSLANG", stored);
        GString::InitGameLanguage();
        EXPECT_EQ(GString::GameLanguage(), language) << locale << " " << stored;
        EXPECT_EQ(Service<Preferences>().GetString("SYSLANG"), storedAfter);
    }
}

TEST_F(GStringTest, ALabelFollowsTheLanguageEvenWhileHidden) {
    GString::SetGameLanguage(Language::EN);
    const Ref<Object> object = Build(R"(<label key="STATUS_ATK"/>)");
    EXPECT_EQ(object->Get<Label>()->Text(), "Attack");

    object->SetActive(false);
    GString::SetGameLanguage(Language::JA);
    EXPECT_EQ(object->Get<Label>()->Text(), "攻撃");
    EXPECT_EQ(Service<TextSettings>().language, "ja");
    EXPECT_EQ(Service<Preferences>().GetString("SYSLANG"), "JA");
}

TEST_F(GStringTest, ATemplateWithAnUnknownKeyNamesItsLine) {
    EXPECT_THAT([&] { Build("\n<object><GStringKey textKey='UI_Nonsense'/></object>"); },
                testing::ThrowsMessage<Error>(testing::ContainsRegex(":2: .*no text has the key UI_Nonsense")));
}

}  // namespace
