/*
 * Fills the filter from the packaged word list, one word a line, when the first question comes.
 */
#include "app/profanity/string_filter.h"

#include "engine/core/strings.h"
#include "engine/io/resources.h"
#include "engine/scene/engine.h"

namespace {

constexpr std::string_view kListResource = "WrongString/wrongstring";

}  // namespace

void StringFilter::Load() {
    // Done before the list is looked for, so a missing list leaves an empty filter and `IsWrong`
    // does not load again.
    m_Filter.emplace();
    const Resources& resources = Service<Resources>();
    if (!resources.Exists(kListResource)) return;
    SlangData = resources.Read(kListResource);

    // The pair is replaced first; otherwise "\r\n" would become two line ends, and the empty line
    // between would end the list below.
    const std::string lines = ReplaceAll(ReplaceAll(SlangData, "\r\n", "\n"), "\r", "\n");
    for (const std::string_view line : Split(lines, '\n')) {
        // The first empty line ends the list, whatever follows it.
        if (line.empty()) break;
        m_Filter->AddSlang(ReplaceAll(line, "\"", ""));
    }
}

bool StringFilter::IsWrong(std::string_view Message) {
    if (!m_Filter) Load();
    return m_Filter->IsWrongString(Message);
}
