// The bake checks the names in tables and templates. Those that the code spells out fail quietly, and only when their
// line happens to run: a text shows as its key, and a sound or an effect is left out.
#include <regex>
#include <set>
#include <sstream>

#include <gmock/gmock.h>

#include "bake/pipeline/files.h"
#include "bake/sound/recipe.h"
#include "bake/texts/text_file.h"

namespace bake {
namespace {

const Path kContentFolder = THIRDTOUCH_CONTENT;

// The text literals in the sources that `lead` stands before and that `name` matches whole.
std::set<std::string> SpelledOut(const std::string& lead, const std::string& name) {
    const std::regex pattern(lead + '"' + "(" + name + R"re()"[,);])re");
    std::set<std::string> names;
    for (const Path& file : FilesUnder(kContentFolder.parent_path() / "src", ".cpp")) {
        std::istringstream code(ReadFile(file));
        for (std::string line; std::getline(code, line);) {
            if (line.find('"') == std::string::npos || line.starts_with('#')) continue;
            for (std::sregex_iterator match(line.begin(), line.end(), pattern), end; match != end; ++match) {
                names.insert(match->str(1));
            }
        }
    }
    EXPECT_FALSE(names.empty());
    return names;
}

TEST(NamesInCode, EveryKeyHasAText) {
    const TextFile english(TextFile::PathOf(kContentFolder, Language::EN));
    for (const std::string& key : SpelledOut(R"((?:GString::Get|::Toast)\()", R"(\w+)")) {
        EXPECT_TRUE(english.Has(key)) << key;
    }
}

TEST(NamesInCode, EverySoundHasARecipeOrAScore) {
    std::set<std::string> sounds;
    for (const Recipe& recipe : ReadRecipes(FilesUnder(kContentFolder / "sound", ".sox"))) sounds.insert(recipe.name);
    for (const Path& score : FilesUnder(kContentFolder / "music", ".abc")) sounds.insert(score.stem().string());
    for (const std::string& name : SpelledOut(R"((?:(?:SFX|BGM|Sound|Whistle|StartPoint)\(|Sound = ))", R"([^"]+)")) {
        EXPECT_TRUE(sounds.contains(name)) << name;
    }
}

TEST(NamesInCode, EveryEffectHasATemplate) {
    for (const std::string& name : SpelledOut(R"((?:(?:Effect|InGameFx)\(|Effect = ))", R"(Fx_\w+)")) {
        EXPECT_TRUE(std::filesystem::exists(kContentFolder / "effects/InGame" / (name + ".xml"))) << name;
    }
}

}  // namespace
}  // namespace bake
