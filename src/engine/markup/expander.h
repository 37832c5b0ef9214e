// Turns a scene or template as written into plain objects and components: it fills in constants and parameters,
// applies styles, unrolls repeats and replaces parts and includes by their bodies. docs/templates.md has the language.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/markup/markup_node.h"

class Expander {
public:
    // A file's root element, read once.
    const MarkupNode& Document(const std::string& resource);

    // The top-level objects of a scene or template.
    std::vector<MarkupNode> Expand(const std::string& resource);

private:
    // The constants, styles and parts that a file can use: its own, those it imports, then the shared kit's.
    struct Definitions {
        struct Entry {
            const MarkupNode* node;
            const Definitions* home;
        };
        const Entry* Find(std::string_view tag, std::string_view name) const;

        std::map<std::string, Entry, std::less<>> entries;  // by "tag name"
        const Definitions* fallback = nullptr;
    };
    struct Scope {
        const Definitions* definitions;
        std::map<std::string, std::string, std::less<>> parameters;
        int depth = 0;
    };
    using Nodes = std::vector<MarkupNode>;

    const Definitions& Kit();
    const Definitions& DefinitionsOf(const std::string& resource);
    void Collect(const MarkupNode& document, Definitions& into);

    std::string Substitute(const MarkupAttribute& attribute, const Scope& scope) const;
    MarkupNode Instantiate(const MarkupNode& source, const Scope& scope) const;
    void ApplyStyles(MarkupNode& node, const Scope& scope) const;

    Nodes ExpandChildren(const MarkupNode& source, const Scope& scope, bool areFields = false);
    void ExpandInto(Nodes& out, const MarkupNode& source, const Scope& scope, bool isField);
    void Repeat(Nodes& out, MarkupNode head, const MarkupNode& source, Scope scope, bool areFields);
    MarkupNode Use(const MarkupNode& part, const Definitions& home, MarkupNode use, const Scope& scope);

    std::map<std::string, MarkupNode> documents;
    std::map<std::string, Definitions> definitions;
};
