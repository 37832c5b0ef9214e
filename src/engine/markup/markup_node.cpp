/*
 * Parses XML with pugixml and copies the tree into nodes that own their strings, so no pointer
 * into the parsed document outlives `Parse`. One `LineCounter` travels through the recursive
 * `Convert`, which visits elements and attributes in text order because the counter only moves
 * forward. Lookups scan the attributes linearly, and both parsing and `Set` keep their names
 * distinct.
 */
#include "engine/markup/markup_node.h"

#include <algorithm>

#include <pugixml.hpp>

namespace {

// Turns offsets, asked for in rising order, into lines.
class LineCounter {
public:
    LineCounter(std::string_view text, std::string fileName)
        : text(text), at{std::make_shared<const std::string>(std::move(fileName)), 1} {}

    SourceLine At(size_t offset) {
        for (; counted < std::min(offset, text.size()); ++counted) at.line += text[counted] == '\n';
        return at;
    }

private:
    std::string_view text;
    SourceLine at;
    size_t counted = 0;
};

MarkupNode Convert(const pugi::xml_node& element, LineCounter& lines) {
    const size_t offset = element.offset_debug();
    MarkupNode node{.tag = element.name(), .where = lines.At(offset)};
    for (const pugi::xml_attribute& attribute : element.attributes()) {
        // Names are parsed in place, so their distance in memory is their distance in the text.
        const SourceLine where = lines.At(offset + (attribute.name() - element.name()));
        // pugixml accepts repeated attributes, so they are caught here, with the line of the
        // second one.
        if (node.Find(attribute.name())) throw MarkupError(where, fmt::format("{} is given twice", attribute.name()));
        node.attributes.push_back({attribute.name(), attribute.value(), where});
    }
    for (const pugi::xml_node& child : element.children()) {
        // pugixml's default options drop comments and blank text, so neither ends up here.
        if (child.type() != pugi::node_element) throw MarkupError(lines.At(child.offset_debug()), "stray text");
        node.children.push_back(Convert(child, lines));
    }
    return node;
}

}  // namespace

MarkupNode MarkupNode::Parse(std::string_view text, std::string fileName) {
    LineCounter lines(text, std::move(fileName));
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
    if (!result) throw MarkupError(lines.At(result.offset), result.description());
    return Convert(document.document_element(), lines);
}

const MarkupAttribute* MarkupNode::Find(std::string_view name) const {
    const auto found = std::ranges::find(attributes, name, &MarkupAttribute::name);
    return found == attributes.end() ? nullptr : &*found;
}

const MarkupAttribute& MarkupNode::Require(std::string_view name) const {
    if (const MarkupAttribute* attribute = Find(name)) return *attribute;
    throw MarkupError(where, fmt::format("<{}> needs {}", tag, name));
}

// A replaced attribute moves to the end and takes the new source line.
void MarkupNode::Set(MarkupAttribute attribute) {
    Take(attribute.name);
    attributes.push_back(std::move(attribute));
}

std::string MarkupNode::Take(std::string_view name) {
    const auto found = std::ranges::find(attributes, name, &MarkupAttribute::name);
    if (found == attributes.end()) return {};
    std::string value = std::move(found->value);
    // Erasing shifts the later attributes, so pointers from an earlier `Find` must not be used
    // after this.
    attributes.erase(found);
    return value;
}
