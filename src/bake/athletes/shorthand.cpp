/*
 * Turns the inside of an XML element into SVG text, child by child in document order.
 * ExpandShorthands copies plain elements and text, and hands shape and mark elements to their own
 * writers. Shape calls it back for its contents, so shorthands may nest inside one another. The
 * result refers to shade classes and a joint clip that it does not define, so it has to be drawn
 * in a document that has them.
 */
#include "bake/athletes/shorthand.h"

#include <algorithm>

#include "engine/core/strings.h"

namespace bake {
namespace {

struct Ink {
    std::string_view name;
    std::string_view color;
    std::string_view shadeClass;
};

// The first entry doubles as the default color of a mark, so cloth has to stay in front.
constexpr Ink kInks[] = {
    {"cloth", "#221A4A", "shade"},
    {"skin", "#55203A", "shade-skin"},
    {"hair", "#371A42", "shade-hair"},
    {"none", "", "shade"},
};

// pugixml hands out decoded text, so it is encoded again. Ampersands go first, or the one written
// for "<" would be escaped a second time.
std::string Escaped(std::string_view text) { return ReplaceAll(ReplaceAll(text, "&", "&amp;"), "<", "&lt;"); }

std::string AttributesExcept(pugi::xml_node node, std::initializer_list<std::string_view> taken) {
    std::string text;
    for (const pugi::xml_attribute attribute : node.attributes()) {
        if (std::ranges::find(taken, attribute.name()) != taken.end()) continue;
        text += fmt::format(R"( {}="{}")", attribute.name(), Escaped(attribute.value()));
    }
    return text;
}

std::string Mark(pugi::xml_node mark) {
    return fmt::format(
        R"(<path fill="none" stroke-linecap="round" stroke-linejoin="round" stroke="{}" stroke-width="{}")"
        R"( stroke-opacity="{}"{}/>)",
        mark.attribute("color").as_string(kInks[0].color.data()), mark.attribute("width").as_string("1.8"),
        mark.attribute("opacity").as_string("1"), AttributesExcept(mark, {"color", "width", "opacity"}));
}

std::string Shape(pugi::xml_node shape, const ExpandedXml& xml) {
    const std::string_view inkName = shape.attribute("ink").as_string("cloth");
    const Ink* ink = std::ranges::find(kInks, inkName, &Ink::name);
    if (ink == std::end(kInks)) throw ContentError(xml.Where(shape), "unknown ink \"{}\"", inkName);
    const std::string_view outline = shape.attribute("d").value();
    const std::string_view fill = shape.attribute("fill").value();

    std::string text = fmt::format("<g{}>", AttributesExcept(shape, {"d", "fill", "ink", "open", "shade"}));
    // The stroke lies half outside the outline, and the fill drawn next covers its inner half. No
    // width is set here: it comes from the group that Wardrobe::Render puts round the markup.
    if (!ink->color.empty()) {
        const char* clip = shape.attribute("open").as_bool() ? R"svg( clip-path="url(#below-joint)")svg" : "";
        text += fmt::format(R"(<path d="{0}" fill="{1}" stroke="{1}" stroke-linejoin="round"{2}/>)", outline,
                            ink->color, clip);
    }
    text += fmt::format(R"(<path d="{}" fill="{}"/>)", outline, fill);

    std::string inside;
    // Shade is what a shifted copy leaves uncovered: with "-6 -4" the lit copy moves left and up,
    // and a dark rim remains at the right and bottom.
    if (const pugi::xml_attribute towardsLight = shape.attribute("shade")) {
        inside =
            fmt::format(R"svg(<path d="{0}" class="{1}"/><path d="{0}" fill="{2}" transform="translate({3})"/>)svg",
                        outline, ink->shadeClass, fill, towardsLight.value());
    }
    // The contents follow the shade and so lie on top of it.
    inside += ExpandShorthands(shape, xml);
    if (!inside.empty()) {
        // Named after the outline, so that pieces put into one document agree on what a name means.
        text +=
            fmt::format(R"svg(<clipPath id="c{0:x}"><path d="{1}"/></clipPath><g clip-path="url(#c{0:x})">{2}</g>)svg",
                        std::hash<std::string_view>()(outline), outline, inside);
    }
    return text + "</g>";
}

}  // namespace

std::string ExpandShorthands(pugi::xml_node element, const ExpandedXml& xml) {
    std::string text;
    for (const pugi::xml_node child : element) {
        const std::string_view name = child.name();
        if (child.type() != pugi::node_element) {
            text += Escaped(child.value());
        } else if (name == "shape") {
            text += Shape(child, xml);
        } else if (name == "mark") {
            text += Mark(child);
        } else {
            text += fmt::format("<{0}{1}>{2}</{0}>", name, AttributesExcept(child, {}), ExpandShorthands(child, xml));
        }
    }
    return text;
}

}  // namespace bake
