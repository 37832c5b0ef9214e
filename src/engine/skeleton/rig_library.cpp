/*
 * Fills three caches on first request, each from the one before: rigs from their files, sprites
 * from a rig's pictures, prepared sprites from those sprites. Entries are not dropped, so the
 * returned references stay valid while the maps grow.
 */
#include "engine/skeleton/rig_library.h"

#include "engine/core/error.h"
#include "engine/io/resources.h"
#include "engine/scene/engine.h"

std::shared_ptr<const Rig> RigLibrary::Load(const std::string& name) {
    if (const auto known = rigs.find(name); known != rigs.end()) return known->second;

    const Resources& resources = Service<Resources>();
    const std::vector<std::string> files = resources.List("Rigs/" + name);
    if (name.empty() || files.empty()) throw Error("unknown rig \"{}\"", name);
    auto rig = std::make_shared<Rig>();
    for (const std::string& file : files)
        resources.Parse(file, [&](const std::string& text) { rig->Read(file, text); });
    // Stored only once every file has been read, so a failed load leaves no entry and the next
    // call tries again.
    return rigs[name] = std::move(rig);
}

const std::vector<Sprite>& RigLibrary::Sprites(const std::string& rigName, const std::string& atlas) {
    if (const auto known = sprites.find({rigName, atlas}); known != sprites.end()) return known->second;

    std::vector<Sprite> found;
    // The returned pointer is a temporary; `rigs` is what keeps the rig alive during the loop. The
    // sprites keep the order of `pictures`, whose positions the skins store.
    for (const std::string& picture : Load(rigName)->pictures) {
        found.push_back(Sprite::Load(std::string(atlas).append("/").append(picture)));
    }
    return sprites[{rigName, atlas}] = std::move(found);
}

const std::vector<DrawContext::Prepared>& RigLibrary::Prepared(const std::string& rigName, const std::string& atlas) {
    if (const auto known = prepared.find({rigName, atlas}); known != prepared.end()) return known->second;

    std::vector<DrawContext::Prepared> found;
    for (const Sprite& sprite : Sprites(rigName, atlas)) found.push_back(DrawContext::Prepare(sprite));
    return prepared[{rigName, atlas}] = std::move(found);
}
