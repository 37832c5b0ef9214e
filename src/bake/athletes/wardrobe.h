// The drawings of all attachments, read from content/art/athletes. Besides plain SVG they use two shorthands,
// <shape> (an outlined form that clips its contents) and <mark> (a round line); see docs/content.md.
#pragma once

#include <functional>
#include <map>

#include "bake/art/svg_sheet.h"

namespace bake {

class Wardrobe {
public:
    // The width of an outline's stroke, half of which shows.
    static constexpr float kOutline = 6.5F;

    explicit Wardrobe(const Path& folder);
    static std::vector<Path> Sources(const Path& folder);

    // The rig file that gives attachment names their pictures, leaving out what `wanted` turns down.
    // The shared skin's name is empty.
    using Filter = std::function<bool(const std::string& skin, const std::string& attachment)>;
    std::string SkinsXml(const Filter& wanted) const;

    // SVG elements round the bone at 0,0, with y down.
    const std::string& Markup(const std::string& picture) const { return pictures.at(picture); }

    // The box round all that `markup` shows with outlines of that width, with y down.
    Rect Measure(const std::string& markup, float outline = kOutline) const;
    // Draws what lies within `box` at `scale` pixels to the unit.
    Sprite Render(SpriteLayout layout, const std::string& markup, const Rect& box, float scale,
                  float outline = kOutline) const;

    // For the elements that are no drawings: <portrait> and <icon>.
    const ExpandedXml& Xml() const { return xml; }

private:
    struct SkinDrawings {
        float build = 1;
        std::map<std::string, std::string> pictureOf;  // Empty for an attachment that shows nothing.
    };

    void ReadSkin(const std::string& name, pugi::xml_node element);
    void ReadAttachment(const std::string& skin, pugi::xml_node element);
    void Add(const std::string& skin, const std::string& attachment, const std::string& markup, pugi::xml_node source);

    SvgSheet style;
    ExpandedXml xml;
    std::map<std::string, SkinDrawings> skins;
    std::map<std::string, std::string> pictures;
    std::map<std::string, std::string> pictureByMarkup;
};

}  // namespace bake
