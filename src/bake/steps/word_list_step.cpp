/*
 * Strips comments from a word list and writes each remaining word on a line of its own. Without a
 * list no job is planned, and so no resource comes of it.
 */
#include "bake/steps/word_list_step.h"

#include "engine/core/strings.h"

namespace bake {
namespace {

// "foo bar # both" gives the lines "foo" and "bar". Without a "#", find returns npos and substr
// keeps the whole line.
std::string OneWordALine(const std::string& source) {
    std::string list;
    for (const std::string_view line : Split(source, '\n')) {
        for (const std::string_view word : Words(line.substr(0, line.find('#')))) list.append(word).append("\n");
    }
    return list;
}

}  // namespace

void PlanWordList(Plan& plan) {
    const Path file = plan.Content() / "forbidden_words.txt";
    if (!std::filesystem::exists(file)) return;
    plan.Add({.name = "forbidden words", .inputs = {file}, .cached = false, .run = [file] {
                  return Outputs{{"WrongString/wrongstring", OneWordALine(ReadFile(file))}};
              }});
}

}  // namespace bake
