// An XML element that remembers where it and each of its attributes was written,
// so that an error names the right file and line even after parts and styles were expanded.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/error.h"

struct SourceLine {
    std::shared_ptr<const std::string> file;
    int line = 0;
};

class MarkupError : public ResourceError {
public:
    MarkupError(const SourceLine& where, std::string_view message)
        : ResourceError("{}:{}: {}", *where.file, where.line, message) {}
};

struct MarkupAttribute {
    std::string name;
    std::string value;
    SourceLine where;
};

struct MarkupNode {
    // The document's root element. Throws `MarkupError` for malformed XML.
    static MarkupNode Parse(std::string_view text, std::string fileName);

    // Components are capitalised; objects, parts and directives are not.
    bool IsComponent() const { return tag[0] >= 'A' && tag[0] <= 'Z'; }

    const MarkupAttribute* Find(std::string_view name) const;
    const MarkupAttribute& Require(std::string_view name) const;
    void Set(MarkupAttribute attribute);
    // Removes the attribute and returns its value; empty when there is none.
    std::string Take(std::string_view name);

    std::string tag;
    std::vector<MarkupAttribute> attributes;
    std::vector<MarkupNode> children;
    SourceLine where;
};

// Runs `action` and gives an error that has no place yet the place and name of the attribute.
template <class Action>
auto Blaming(const MarkupAttribute& attribute, Action&& action) {
    try {
        return action();
    } catch (const MarkupError&) {
        throw;
    } catch (const std::exception& error) {
        throw MarkupError(attribute.where, attribute.name + ": " + error.what());
    }
}
