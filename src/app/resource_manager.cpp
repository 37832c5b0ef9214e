/*
 * Looks up atlases and effect templates that `Init` has gathered, and recycles the effects made
 * from them. `ShowInGameFx` goes from the cheapest source to the dearest: the effect already under
 * the parent, the copy waiting in `fxPool`, then a new clone. The separate list of registered
 * objects takes in new clones and whatever callers add, and hands out those that are switched off.
 * References in that list can turn null when a scene takes its objects along, so its users check
 * for that.
 */
#include "app/resource_manager.h"

#include <algorithm>

#include "engine/io/resources.h"
#include "engine/markup/templates.h"
#include "engine/render/presentation.h"
#include "engine/render/sprite_view.h"
#include "ui/display/timers.h"

namespace {

constexpr std::string_view kAtlasFolder = "Atlas";
constexpr std::string_view kAtlasExtension = ".json";
constexpr const char* kBallSpriteFolder = "Texture/InGame_Ball/";

std::vector<Ref<Object>> TemplatesUnder(std::string_view folder) {
    Templates& templates = Service<Templates>();
    std::vector<Ref<Object>> found;
    for (const std::string& path : templates.List(folder)) found.push_back(templates.Find(path));
    return found;
}

Ref<Object> Named(const std::vector<Ref<Object>>& objects, std::string_view name) {
    const auto found =
        std::find_if(objects.begin(), objects.end(), [&](const Ref<Object>& object) { return object->Name() == name; });
    return found == objects.end() ? nullptr : *found;
}

void DestroyAll(const std::vector<Ref<Object>>& objects) {
    for (const Ref<Object>& object : objects) {
        if (object) object->Destroy();
    }
}

void SwitchOffAfter(Object& object, float lifeTime) { object.GetOrAdd<ActiveFalse>()->SetActiveFalse(lifeTime); }

}  // namespace

void ResourceManager::Init() {
    for (std::string_view path : Service<Resources>().List(kAtlasFolder)) {
        if (!path.ends_with(kAtlasExtension)) continue;
        // The key is the path without folder, slash and extension: "Atlas/UI.json" loses 6
        // characters in front and 5 behind and becomes "UI".
        path.remove_prefix(kAtlasFolder.size() + 1);
        path.remove_suffix(kAtlasExtension.size());
        AtlasDictionary.emplace(path, SpriteAtlas(std::string(path)));
    }
    InGameFxList = TemplatesUnder("Effect/InGame");
    OutGameFxList = TemplatesUnder("Effect/OutGame");
}

const SpriteAtlas* ResourceManager::LoadAtlas(std::string_view atlasName) const {
    const auto found = AtlasDictionary.find(atlasName);
    return found == AtlasDictionary.end() ? nullptr : &found->second;
}

Sprite ResourceManager::LoadSprite(std::string_view atlasName, std::string_view spriteName) const {
    const SpriteAtlas* atlas = LoadAtlas(atlasName);
    return atlas ? atlas->GetSprite(spriteName) : Sprite();
}

Ref<Object> ResourceManager::LoadInGameFx(std::string_view name) const { return Named(InGameFxList, name); }

Ref<Object> ResourceManager::LoadOutGameFx(std::string_view name) const { return Named(OutGameFxList, name); }

// The pool's entry outlives its copy: once that is taken, the empty list still marks the name as
// prepared, and no second copy is made.
void ResourceManager::LoadInGameFxPool(std::string_view name) {
    // Where nobody watches no effect shows, so nothing would ever take from the pool.
    if (fxPool.contains(name) || !Service<Presentation>().IsSeen()) return;
    const Ref<Object> original = LoadInGameFx(name);
    if (!original) return;

    // Switched off before it can wake: waking would play its sounds.
    original->SetActive(false);
    // The copy waits under the manager's own object, which survives scene loads, so it has to be
    // destroyed through `UnLoadInGameFxPool`.
    fxPool[std::string(name)].push_back(original->Clone(&Owner()));
    // The template must be on again, because `BuildInGameFx` clones it and does not switch the
    // clone on.
    original->SetActive(true);
}

// Destroys only copies still waiting. Those already shown have left the pool and belong to their
// parents.
void ResourceManager::UnLoadInGameFxPool() {
    for (const auto& [name, copies] : fxPool) DestroyAll(copies);
    fxPool.clear();
}

Ref<Object> ResourceManager::ShowInGameFx(std::string_view name, Object& parent, float lifeTime) {
    if (name.empty() || !Service<Presentation>().IsSeen()) return nullptr;
    Ref<Object> effect = parent.Find(name);
    if (!effect) effect = TakeFromPool(name, parent);
    if (!effect) return BuildInGameFx(name, parent, lifeTime);

    // An effect that is still playing would not notice being switched on; going off first makes it
    // start over.
    effect->SetActive(false);
    effect->SetActive(true);
    // The time is set at every showing, since the effect may have been shown before with another
    // one.
    if (lifeTime > 0) SwitchOffAfter(*effect, lifeTime);
    return effect;
}

// Moves the copy out of the pool for good: it stays under its new parent, where the next
// `ShowInGameFx` finds it by name.
Ref<Object> ResourceManager::TakeFromPool(std::string_view name, Object& parent) {
    const auto pool = fxPool.find(name);
    if (pool == fxPool.end() || pool->second.empty()) return nullptr;

    Ref<Object> effect = pool->second.front();
    pool->second.erase(pool->second.begin());
    effect->SetParent(&parent);
    // The copy was placed relative to the manager; this puts it at the new parent's origin.
    effect->SetLocalPosition({});
    return effect;
}

Ref<Object> ResourceManager::BuildInGameFx(std::string_view name, Object& parent, float lifeTime) {
    const Ref<Object> original = LoadInGameFx(name);
    if (!original) return nullptr;

    Ref<Object> effect = original->Clone(&parent);
    // A template that brings its own `ActiveFalse` keeps that component's setting here.
    if (lifeTime > 0 && !effect->Get<ActiveFalse>()) SwitchOffAfter(*effect, lifeTime);
    Register(*effect);
    return effect;
}

void ResourceManager::Register(Object& object) {
    std::vector<Ref<Object>>& list = ObjPool_FxGroupRegistList;
    // An object is listed once, however often it is registered.
    if (std::find(list.begin(), list.end(), &object) != list.end()) return;
    // What went with its scene is of no further use.
    std::erase(list, nullptr);
    list.emplace_back(&object);
}

Ref<Object> ResourceManager::Get_ObjPool_FxGroupRegistList(std::string_view name) {
    for (const Ref<Object>& registered : ObjPool_FxGroupRegistList) {
        Object* object = registered;
        // Passes over destroyed objects and those still switched on, which are in use. When none
        // is left the caller gets null and has to make one.
        if (!object || object->Active() || object->Name() != name) continue;
        object->SetActive(true);
        return object;
    }
    return nullptr;
}

// Makes an object available for reuse: once the time has switched it off,
// `Get_ObjPool_FxGroupRegistList` can hand it out.
void ResourceManager::TurnOffAndAdd_ObjPool_FxGroupRegistList(Object& object, float lifeTime) {
    Register(object);
    SwitchOffAfter(object, lifeTime);
}

// Destroys the objects themselves, also those still showing.
void ResourceManager::Clear_ObjPool_FxGroupRegistList() {
    DestroyAll(ObjPool_FxGroupRegistList);
    ObjPool_FxGroupRegistList.clear();
}

void ResourceManager::Set_ObjPool_BallFx(std::string_view name, std::string_view spriteName) {
    // The name is completed to a full path: "Red" becomes "Texture/InGame_Ball/Red".
    const Sprite sprite = LoadSprite(kBallSpriteFolder + std::string(spriteName));
    // Changes every registered object of that name, switched on or off, so one handed out later
    // has the new picture too.
    for (const Ref<Object>& object : ObjPool_FxGroupRegistList) {
        if (!object || object->Name() != name) continue;
        if (const Ref<SpriteView> view = object->Get<SpriteView>()) view->sprite = sprite;
    }
}
