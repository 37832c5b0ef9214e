/*
 * Reads each attachment's drawing once, stores it as finished SVG, and draws or measures such
 * markup on request. The constructor goes from skins to attachments to Add, which fills three
 * maps: a skin leads from an attachment to a picture name, the name leads to the markup, and the
 * markup leads back to its name so that equal drawings are found. SkinsXml writes the first of
 * these as a rig file.
 */
#include "bake/athletes/wardrobe.h"

#include <sstream>

#include <fmt/format.h>

#include "bake/athletes/shorthand.h"
#include "engine/core/strings.h"

namespace bake {
namespace {

constexpr std::string_view kStyleSheet = "style.svg";
constexpr std::string_view kMainSheet = "wardrobe.svg";

// Holds a figure in any pose, and any single piece.
constexpr Rect kMeasuredArea{{-400, -720}, {400, 200}};
// At this scale the area of 800 by 920 units takes 200 by 230 pixels, so a measured edge falls on
// a step of 4 units.
constexpr float kMeasureScale = 0.25F;

}  // namespace

Wardrobe::Wardrobe(const Path& folder) : style(folder / kStyleSheet), xml(folder / kMainSheet) {
    // Attachments directly under the root form the shared skin. It claims the empty name, so a
    // skin element without a name is refused as a second one.
    ReadSkin("", xml.Root());
    for (const pugi::xml_node skin : xml.Root().children("skin")) ReadSkin(skin.attribute("name").value(), skin);
}

std::vector<Path> Wardrobe::Sources(const Path& folder) {
    std::vector<Path> sources = ExpandedXml::Sources(folder / kMainSheet);
    sources.push_back(folder / kStyleSheet);
    return sources;
}

void Wardrobe::ReadSkin(const std::string& name, pugi::xml_node element) {
    if (skins.contains(name)) throw ContentError(xml.Where(element), "a second skin \"{}\"", name);
    skins[name].build = element.attribute("build").as_float(1);
    for (const pugi::xml_node attachment : element.children("attachment")) ReadAttachment(name, attachment);
}

void Wardrobe::ReadAttachment(const std::string& skin, pugi::xml_node element) {
    const std::string name = element.attribute("name").value();
    const std::string markup = ExpandShorthands(element, xml);
    Add(skin, name, markup, element);

    // A tucked variant is a second attachment with a suffix: crop clips the same markup, hide
    // shows nothing, and keep adds none.
    const std::string_view tuck = element.attribute("tuck").as_string("keep");
    if (tuck == "crop") {
        Add(skin, name + "_tucked", fmt::format(R"svg(<g clip-path="url(#under-hat)">{}</g>)svg", markup), element);
    } else if (tuck == "hide") {
        Add(skin, name + "_tucked", "", element);
    } else if (tuck != "keep") {
        throw ContentError(xml.Where(element), "tuck is keep, crop or hide, not \"{}\"", tuck);
    }
}

// Equal drawings, such as the arms of two skins of one tone, are one picture.
void Wardrobe::Add(const std::string& skin, const std::string& attachment, const std::string& markup,
                   pugi::xml_node source) {
    // The entry is made before the markup is looked at, so that an empty drawing still counts as
    // an attachment, with an empty picture name.
    const auto [entry, isNew] = skins[skin].pictureOf.emplace(attachment, "");
    if (!isNew) throw ContentError(xml.Where(source), "{} is drawn twice", attachment);
    if (markup.empty()) return;

    const std::string name = ReplaceAll(skin.empty() ? attachment : attachment + "/" + skin, "/", ".");
    // The first name given to a markup wins. If "arm" looks the same in skins 1 and 2, read in
    // that order, both refer to "arm.1" and "arm.2" is dropped.
    entry->second = pictureByMarkup.emplace(markup, name).first->second;
    pictures.emplace(entry->second, markup);
}

std::string Wardrobe::SkinsXml(const Filter& wanted) const {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("rig");
    for (const auto& [name, drawings] : skins) {
        pugi::xml_node skin = root.append_child("skin");
        if (!name.empty()) skin.append_attribute("name") = name.c_str();
        skin.append_attribute("build") = fmt::to_string(drawings.build).c_str();
        for (const auto& [attachment, picture] : drawings.pictureOf) {
            if (!wanted(name, attachment)) continue;
            pugi::xml_node element = skin.append_child("attachment");
            element.append_attribute("name") = attachment.c_str();
            if (!picture.empty()) element.append_attribute("picture") = picture.c_str();
        }
        // A skin left without attachments by the filter is taken out, along with its build.
        if (!skin.first_child()) root.remove_child(skin);
    }
    std::ostringstream text;
    document.save(text, "");
    return text.str();
}

Rect Wardrobe::Measure(const std::string& markup, float outline) const {
    const PixelRect area = Render({}, markup, kMeasuredArea, kMeasureScale, outline).bitmap.VisibleArea();
    // Pixels back to units: a visible area starting at pixel 40, 100 has its corner at -400 + 160,
    // -720 + 400, that is -240, -320.
    const Vec2 corner = kMeasuredArea.min + Vec2(area.x, area.y) / kMeasureScale;
    return {corner, corner + Vec2(area.width, area.height) / kMeasureScale};
}

Sprite Wardrobe::Render(SpriteLayout layout, const std::string& markup, const Rect& box, float scale,
                        float outline) const {
    // The layout carries the size of the box while drawing; the caller's own size is kept here and
    // put back on the finished sprite.
    const Vec2 designSize = layout.size;
    layout.size = box.Size();
    Sprite sprite = style.Render({.layout = std::move(layout),
                                  .origin = box.min,
                                  .scale = scale,
                                  .markup = fmt::format(R"(<g stroke-width="{}">{}</g>)", outline, markup)});
    sprite.layout.size = designSize;
    return sprite;
}

}  // namespace bake
