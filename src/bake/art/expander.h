// Expands the elements that let art be written once: <include>, <let>, <table>, <each>, <if>, <part> and <place>,
// and the ${formulas} in attributes and text. All other elements pass through. See docs/content.md.
#pragma once

#include <deque>
#include <unordered_map>

#include "bake/art/expression.h"
#include "bake/pipeline/xml_file.h"

namespace bake {

class ExpandedXml {
public:
    // `values` are known to the formulas from the start.
    explicit ExpandedXml(const Path& file, const Scope& values = {});

    // The file and all that it includes, found without expanding anything: the inputs of a job that reads it.
    static std::vector<Path> Sources(const Path& file);

    pugi::xml_node Root() const { return result.document_element(); }

    // Where an element of the result was written.
    SourceLine Where(pugi::xml_node element) const;

private:
    struct Source {
        const XmlFile* file;
        pugi::xml_node node;
    };

    void Expand(Source source, Scope& scope, pugi::xml_node target);
    void ExpandChildren(Source parent, Scope& scope, pugi::xml_node target);
    void Dispatch(Source source, Scope& scope, pugi::xml_node target);
    void Copy(Source source, const Scope& scope, pugi::xml_node target);
    void Include(Source source, Scope& scope, pugi::xml_node target);
    void Each(Source source, const Scope& scope, pugi::xml_node target);
    void Place(Source source, const Scope& scope, pugi::xml_node target);
    void Bind(pugi::xml_node node, const Scope& from, Scope& into, std::string_view except = "");
    std::string Value(pugi::xml_node node, const char* attribute, const Scope& scope);

    std::deque<XmlFile> files;
    std::map<std::string, Source> tables;
    std::map<std::string, Source> parts;
    Dice dice;
    int depth = 0;

    pugi::xml_document result;
    std::unordered_map<const pugi::xml_node_struct*, Source> origins;
};

}  // namespace bake
