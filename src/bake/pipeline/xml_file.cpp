/*
 * Notes where the newlines stand before it parses, so that a byte offset from pugixml, of a node
 * or of a parse error, can be turned into a line number.
 */
#include "bake/pipeline/xml_file.h"

#include <algorithm>

namespace bake {

XmlFile::XmlFile(const Path& file) : file(file) {
    const std::string text = ReadFile(file);
    for (size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', end + 1)) {
        lineEnds.push_back(static_cast<std::ptrdiff_t>(end));
    }
    const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
    if (!result) throw ContentError(At(result.offset), "{}", result.description());
}

SourceLine XmlFile::At(std::ptrdiff_t offset) const {
    const auto linesBefore = std::lower_bound(lineEnds.begin(), lineEnds.end(), offset) - lineEnds.begin();
    return {file.string(), static_cast<int>(linesBefore) + 1};
}

}  // namespace bake
