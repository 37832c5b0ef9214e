/*
 * Hands out shared shadings by name and changes a shading through its handle. A lookup returns a
 * copy of the handle, not of the values, so an edit through it reaches every holder of that name.
 */
#include "engine/render/material.h"

#include <map>

#include "engine/core/error.h"
#include "engine/scene/engine.h"

namespace {

struct SharedMaterials final : System {
    std::map<std::string_view, Material> byName{
        {"Plain", Material(Shading{})},
        {"Grey", Material({.grey = 1})},
        {"White", Material({.whiteFill = 1})},
        {"Additive", Material({.additive = true})},
    };
};

}  // namespace

Material Material::Named(std::string_view name) {
    const auto& byName = Service<SharedMaterials>().byName;
    const auto found = byName.find(name);
    if (found == byName.end()) throw Error("unknown material \"{}\": expected Plain, Grey, White or Additive", name);
    return found->second;
}

// Only an empty handle allocates. Copies taken of it while it was empty stay empty, as there was
// nothing yet to share.
Shading& Material::Edit() {
    if (!shading) shading = std::make_shared<Shading>();
    return *shading;
}

void Material::SetFloat(std::string_view property, float value) {
    if (property == "_FillPhase") {
        Edit().whiteFill = value;
    } else if (property == "_Grey") {
        Edit().grey = value;
    } else if (property == "_ScrollX") {
        Edit().scroll.x = value;
    } else if (property == "_ScrollY") {
        Edit().scroll.y = value;
    } else {
        throw Error("a material has no property \"{}\"", property);
    }
}

// This points the handle elsewhere; the values that its former sharers see stay as they were.
void ParseValue(std::string_view text, Material& material) {
    material = text.empty() ? Material() : Material::Named(text);
}
