/*
 * Compares the sprite names written in XML content with the names found in the baked atlases and
 * textures. The list of XML files is fixed while planning, but the baked names are gathered only
 * when the check runs, from the resources folder it is given. Each file's element tree is then
 * walked from its root, and each unknown name becomes a problem.
 */
#include "bake/steps/sprite_name_step.h"

#include <set>

#include <nlohmann/json.hpp>

#include "bake/pipeline/xml_file.h"

namespace bake {
namespace {

using Names = std::set<std::string, std::less<>>;

// Both kinds of name are spelt as content spells them: the key "fr" in Atlas/FlagIcon.json gives
// "FlagIcon/fr", and Texture/ui/Bag.json gives "Texture/ui/Bag".
Names BakedSprites(const Path& resources) {
    Names names;
    for (const Path& file : FilesUnder(resources / "Atlas", ".json")) {
        const auto atlas = nlohmann::json::parse(ReadFile(file));
        for (const auto& sprite : atlas.at("sprites").items()) names.insert(file.stem() / sprite.key());
    }
    for (const Path& file : FilesUnder(resources / "Texture", ".json")) {
        names.insert(file.lexically_relative(resources).replace_extension());
    }
    return names;
}

// A value with "$" is still to be filled in and can't be looked up, and one without a slash is no
// full name. "FlagIcon/fr" is checked, "FlagIcon/$country" and "fr" are not.
bool SpellsOutSprite(pugi::xml_attribute attribute) {
    const std::string_view field = attribute.name();
    const std::string_view value = attribute.value();
    const bool isPath = value.find('/') != std::string_view::npos && value.find('$') == std::string_view::npos;
    return field == "sprite" && isPath;
}

void CheckElement(const XmlFile& xml, pugi::xml_node element, const Names& baked, Problems& problems) {
    for (const pugi::xml_attribute attribute : element.attributes()) {
        if (SpellsOutSprite(attribute) && !baked.contains(attribute.value())) {
            problems.Add(xml.Where(element), "unknown sprite \"{}\"", attribute.value());
        }
    }
    // The parent's attributes come first, so problems appear in document order.
    for (const pugi::xml_node child : element) CheckElement(xml, child, baked, problems);
}

}  // namespace

void PlanSpriteNameCheck(Plan& plan) {
    std::vector<Path> files;
    for (const char* folder : {"scenes", "templates", "effects"}) {
        for (const Path& file : FilesUnder(plan.Content() / folder, ".xml")) files.push_back(file);
    }
    Check check{.name = "sprite names", .inputs = files};
    check.run = [files](const Path& resources, Problems& problems) {
        const Names baked = BakedSprites(resources);
        for (const Path& file : files) {
            const XmlFile xml(file);
            CheckElement(xml, xml.Root(), baked, problems);
        }
    };
    plan.AddCheck(std::move(check));
}

}  // namespace bake
