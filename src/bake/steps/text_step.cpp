/*
 * Plans one uncached job for each language, which turns its text file into a resource, and one
 * check that holds the files of all languages against the English one.
 */
#include "bake/steps/text_step.h"

#include "bake/texts/text_file.h"

namespace bake {

void PlanTexts(Plan& plan) {
    const Path content = plan.Content();
    std::vector<Path> files;
    for (const Language language : MembersOf<Language>()) {
        const Path file = files.emplace_back(TextFile::PathOf(content, language));
        plan.Add({.name = "texts " + NameOf(language), .inputs = {file}, .cached = false, .run = [file, language] {
                      return Outputs{{TextResourcePath(language), TextFile(file).ToResource()}};
                  }});
    }
    plan.AddCheck({.name = "translations", .inputs = files, .run = [content, files](const Path&, Problems& problems) {
                       // Loaded once for all comparisons. English is in the list too and is
                       // compared with itself.
                       const TextFile english(TextFile::PathOf(content, Language::EN));
                       for (const Path& file : files) TextFile(file).CompareWith(english, problems);
                   }});
}

}  // namespace bake
