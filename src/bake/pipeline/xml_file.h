// A parsed XML file that can tell on which line a node stands. Malformed XML is a ContentError.
#pragma once

#include <pugixml.hpp>

#include "bake/pipeline/files.h"

namespace bake {

class XmlFile {
public:
    explicit XmlFile(const Path& file);

    pugi::xml_node Root() const { return document.document_element(); }
    const Path& File() const { return file; }
    SourceLine Where(pugi::xml_node node) const { return At(node.offset_debug()); }

private:
    SourceLine At(std::ptrdiff_t offset) const;

    Path file;
    std::vector<std::ptrdiff_t> lineEnds;
    pugi::xml_document document;
};

}  // namespace bake
