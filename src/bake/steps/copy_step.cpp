/*
 * Plans one uncached job for each file found under the listed content folders. The job's output is
 * the file's own bytes, stored below the target folder under the path it had below the source
 * folder.
 */
#include "bake/steps/copy_step.h"

#include "bake/pipeline/xml_file.h"

namespace bake {
namespace {

// Effects land inside the templates' folder: effects/hit/Spark.xml becomes
// Templates/Effect/hit/Spark.xml, so no template may take that path.
constexpr std::pair<std::string_view, std::string_view> kFolders[] = {
    {"scenes", "Scenes"}, {"templates", "Templates"}, {"effects", "Templates/Effect"},
    {"trees", "Trees"},   {"rigs", "Rigs"},           {"published", "Published"},
};

void PlanCopy(Plan& plan, const Path& file, const std::string& target) {
    plan.Add({.name = "copy " + target, .inputs = {file}, .cached = false, .run = [file, target] {
                  // Parsing reports malformed XML now and not when a window opens.
                  if (file.extension() == ".xml") XmlFile{file};
                  return Outputs{{target, ReadFile(file)}};
              }});
}

}  // namespace

void PlanCopies(Plan& plan) {
    for (const auto& [source, target] : kFolders) {
        const Path folder = plan.Content() / source;
        for (const Path& file : FilesUnder(folder))
            PlanCopy(plan, file, Path(target) / file.lexically_relative(folder));
    }
}

}  // namespace bake
