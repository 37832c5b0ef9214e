// An SVG file of <sprite> elements with the <defs> and <style> that they share. Each drawing is rendered as a
// document of its own that holds only the definitions it needs, so a large library of parts costs nothing.
#pragma once

#include <map>
#include <set>

#include "bake/art/expander.h"
#include "bake/art/sprite.h"

namespace bake {

class SvgSheet {
public:
    explicit SvgSheet(const Path& file) : SvgSheet(ExpandedXml(file)) {}
    explicit SvgSheet(const ExpandedXml& xml);

    const std::vector<Drawing>& Drawings() const { return drawings; }
    // The named pages that <page name="" sprites=""/> asks for, by sprite.
    struct PageChoice {
        std::string page;
        SourceLine where;
    };
    const std::map<std::string, PageChoice>& Pages() const { return pages; }
    bool Defines(const std::string& id) const { return definitionOf.contains(id); }

    // Renders one of the sheet's drawings, or one that code has put together from its definitions. Thread-safe.
    Sprite Render(const Drawing& drawing) const;
    std::vector<Sprite> RenderAll() const;

private:
    void Define(pugi::xml_node definition, const ExpandedXml& xml);
    void CollectDefinitions(std::string_view markup, std::string_view drawn, std::set<size_t>& needed) const;

    std::string styles;
    std::vector<std::string> definitions;
    std::map<std::string, size_t, std::less<>> definitionOf;
    std::vector<Drawing> drawings;
    std::map<std::string, PageChoice> pages;
};

// Every drawing of an atlas's sheets, each on the page that any of them names for it.
std::vector<Sprite> RenderAtlas(const std::vector<Path>& sheets);

}  // namespace bake
