/*
 * Reads a sheet into drawings, styles, definitions and page choices, then renders each drawing as
 * a small SVG document of its own. The constructor fills all the members and the const methods
 * only read them, which lets RenderAll draw in parallel. Render follows the references in a
 * drawing to find the definitions to include, looking ids up in `definitionOf`, which gives an
 * index into `definitions`. RenderAtlas joins several sheets and settles pages last, because a
 * sheet may name a sprite that another one draws.
 */
#include "bake/art/svg_sheet.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <sstream>

#include "bake/art/svg_renderer.h"
#include "bake/pipeline/parallel.h"
#include "engine/core/strings.h"

namespace bake {
namespace {

constexpr int kMaxPixels = 4096;

std::string Markup(pugi::xml_node node) {
    std::ostringstream text;
    // Raw format adds no indents or line breaks, which could show up as spaces in SVG text.
    node.print(text, "", pugi::format_raw);
    return text.str();
}

template <size_t Count>
std::array<float, Count> Numbers(pugi::xml_attribute attribute) {
    const std::vector<std::string_view> words = Words(attribute.value());
    if (words.size() != Count && words.size() != 1) throw Error("\"{}\" takes {} numbers", attribute.name(), Count);
    std::array<float, Count> numbers{};
    // A single number fills every place, so a border of "8" means 8 on all four sides. Any other
    // count than one or `Count` has been refused.
    for (size_t i = 0; i < Count; ++i) numbers[i] = static_cast<float>(ToNumber(words[i % words.size()]));
    return numbers;
}

Vec2 Pair(pugi::xml_attribute attribute) {
    const auto [x, y] = Numbers<2>(attribute);
    return {x, y};
}

void ReadAttribute(pugi::xml_attribute attribute, Drawing& drawing) {
    SpriteLayout& layout = drawing.layout;
    const std::string_view name = attribute.name();
    if (name == "name") {
        layout.name = attribute.value();
    } else if (name == "size") {
        layout.size = Pair(attribute);
    } else if (name == "box") {
        const auto [x, y, width, height] = Numbers<4>(attribute);
        drawing.origin = {x, y};
        layout.size = {width, height};
    } else if (name == "pivot") {
        // "origin" is left for ReadDrawing to work out, because the box it depends on may come
        // later among the attributes.
        if (attribute.value() != std::string_view("origin")) layout.pivot = Pair(attribute);
    } else if (name == "border") {
        layout.border = Numbers<4>(attribute);
    } else if (name == "scale") {
        drawing.scale = Numbers<1>(attribute)[0];
    } else if (name == "trim") {
        layout.trimmed = attribute.as_bool();
    } else if (name == "ready") {
        layout.ready = attribute.as_bool();
    } else {
        throw Error("a sprite has no \"{}\"", name);
    }
}

Drawing ReadDrawing(pugi::xml_node sprite, const SourceLine& where) try {
    // The scale on the parent element is the default for its sprites, and is 1 if absent. A
    // sprite's own scale attribute replaces it in the loop below.
    Drawing drawing{.layout = {.where = where}, .scale = sprite.parent().attribute("scale").as_float(1)};
    for (const pugi::xml_attribute attribute : sprite.attributes()) ReadAttribute(attribute, drawing);
    for (const pugi::xml_node child : sprite) drawing.markup += Markup(child);

    SpriteLayout& layout = drawing.layout;
    if (layout.name.empty()) throw Error("a sprite needs a name");
    if (layout.size.x <= 0 || layout.size.y <= 0) throw Error("a sprite needs a size or a box");
    const auto [left, top, right, bottom] = layout.border;
    // Something must remain between the borders: 10 and 10 on a width of 20 is already an error.
    if (left + right >= layout.size.x || top + bottom >= layout.size.y) throw Error("the border leaves no middle");
    if (sprite.attribute("pivot").value() == std::string_view("origin")) {
        // Puts the pivot at the drawing's 0,0. With the origin at -10,-30 and a size of 20 by 40
        // that is 0.5 across and 1 - 0.75 = 0.25 up, as y is turned over.
        layout.pivot = {-drawing.origin.x / layout.size.x, 1 + drawing.origin.y / layout.size.y};
    }
    return drawing;
} catch (const Error& error) {
    throw ContentError(where, "{}", error.what());
}

// Finds ids in links and in url(...) values, so fill="url(#sky)" yields "sky". Repeats are kept.
// The results are views into `markup`, which must outlive them.
std::vector<std::string_view> ReferencedIds(std::string_view markup) {
    std::vector<std::string_view> ids;
    for (const std::string_view opening : {"href=\"#", "url(#"}) {
        for (size_t at = markup.find(opening); at != std::string_view::npos; at = markup.find(opening, at)) {
            at += opening.size();
            ids.push_back(markup.substr(at, markup.find_first_of("\")", at) - at));
        }
    }
    return ids;
}

int PixelCount(float length, float scale) {
    // A very small length still gets one pixel, as a bitmap side of 0 could hold nothing.
    const int pixels = std::max(1, static_cast<int>(std::lround(length * scale)));
    if (pixels > kMaxPixels) throw Error("it is over {} pixels long", kMaxPixels);
    return pixels;
}

}  // namespace

SvgSheet::SvgSheet(const ExpandedXml& xml) {
    for (const pugi::xml_node child : xml.Root()) {
        const std::string_view name = child.name();
        if (name == "style") {
            styles += Markup(child);
        } else if (name == "defs") {
            for (const pugi::xml_node definition : child) Define(definition, xml);
        } else if (name == "sprite") {
            drawings.push_back(ReadDrawing(child, xml.Where(child)));
        } else if (name == "page") {
            const std::string page = child.attribute("name").value();
            if (page.empty()) throw ContentError(xml.Where(child), "a page needs a name");
            for (const std::string_view sprite : Words(child.attribute("sprites").value())) {
                // A sprite may be listed once in a sheet, so even naming it twice for the same
                // page is an error.
                if (!pages.emplace(sprite, PageChoice{page, xml.Where(child)}).second) {
                    throw ContentError(xml.Where(child), "{} is put on two pages", sprite);
                }
            }
        } else if (child.type() == pugi::node_element) {
            throw ContentError(xml.Where(child), "<{}> belongs inside <defs> or a <sprite>", name);
        }
    }
}

Sprite SvgSheet::Render(const Drawing& drawing) const try {
    std::set<size_t> needed;
    // Every document carries all the styles, so what the styles refer to is needed as well.
    CollectDefinitions(drawing.markup + styles, drawing.markup, needed);
    std::string defs;
    // The set holds each index once and in ascending order, so definitions keep their order from
    // the sheet.
    for (const size_t index : needed) defs += definitions[index];

    const Vec2 size = drawing.layout.size;
    const int width = PixelCount(size.x, drawing.scale);
    const int height = PixelCount(size.y, drawing.scale);
    // Width and height are rounded separately, so their ratio can differ a little from the view
    // box: 10.3 by 5 at scale 1 becomes 10 by 5 pixels. Without preserveAspectRatio="none" the
    // drawing would be fitted inside and leave a thin margin.
    const std::string document =
        fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" viewBox="{} {} {} {}" )"
                    R"(preserveAspectRatio="none">{}<defs>{}</defs>{}</svg>)",
                    width, height, drawing.origin.x, drawing.origin.y, size.x, size.y, styles, defs, drawing.markup);
    return {drawing.layout, RenderSvg(document, width, height)};
} catch (const Error& error) {
    throw ContentError(drawing.layout.where, "{}: {}", drawing.layout.name, error.what());
}

std::vector<Sprite> RenderAtlas(const std::vector<Path>& sheets) {
    std::vector<Sprite> sprites;
    std::map<std::string, SvgSheet::PageChoice> pages;
    for (const Path& sheet : sheets) {
        const SvgSheet read(sheet);
        std::ranges::move(read.RenderAll(), std::back_inserter(sprites));
        for (const auto& [sprite, choice] : read.Pages()) {
            if (!pages.emplace(sprite, choice).second)
                throw ContentError(choice.where, "{} is put on two pages", sprite);
        }
    }
    for (Sprite& sprite : sprites) {
        const auto chosen = pages.find(sprite.layout.name);
        if (chosen == pages.end()) continue;
        sprite.layout.page = chosen->second.page;
        // Choices are removed as they are used, so what is left after the loop names sprites that
        // no sheet draws.
        pages.erase(chosen);
    }
    if (!pages.empty()) {
        const auto& [sprite, choice] = *pages.begin();
        throw ContentError(choice.where, "there is no sprite {} to put on a page", sprite);
    }
    return sprites;
}

std::vector<Sprite> SvgSheet::RenderAll() const {
    std::vector<Sprite> sprites(drawings.size());
    // Each task writes only its own element of a vector sized beforehand, so no lock is needed and
    // the sheet's order is kept.
    ParallelFor(drawings.size(), [&](size_t index) { sprites[index] = Render(drawings[index]); });
    return sprites;
}

void SvgSheet::Define(pugi::xml_node definition, const ExpandedXml& xml) {
    // An id nested inside a definition also leads to the whole top-level definition, so referring
    // to one gradient in a group brings in the group. The index is that of the entry added after
    // the loop.
    for (const pugi::xpath_node& named : definition.select_nodes("descendant-or-self::*[@id]")) {
        const char* id = named.node().attribute("id").value();
        if (!definitionOf.emplace(id, definitions.size()).second) {
            throw ContentError(xml.Where(named.node()), "#{} is defined twice", id);
        }
    }
    definitions.push_back(Markup(definition));
}

void SvgSheet::CollectDefinitions(std::string_view markup, std::string_view drawn, std::set<size_t>& needed) const {
    for (const std::string_view id : ReferencedIds(markup)) {
        // An id that the drawing defines itself needs nothing from the sheet. The space before
        // "id" keeps attributes whose names merely end in "id" from matching.
        if (drawn.find(fmt::format(" id=\"{}\"", id)) != std::string_view::npos) continue;
        const auto found = definitionOf.find(id);
        if (found == definitionOf.end()) throw Error("nothing defines #{}", id);
        // Follows a definition's own references only when it is newly added, which also ends the
        // recursion when definitions refer to each other in a circle.
        if (needed.insert(found->second).second) CollectDefinitions(definitions[found->second], drawn, needed);
    }
}

}  // namespace bake
