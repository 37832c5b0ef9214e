// Serves the packaged sprites and effects by name. An effect is built at most once under each parent and from then on
// restarted by switching it off and on; a match prepares one hidden copy of each, so that no first hit has to build.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "app/manager.h"
#include "engine/render/sprite.h"

class SpriteAtlas {
public:
    explicit SpriteAtlas(std::string name) : name(std::move(name)) {}

    const std::string& Name() const { return name; }
    Sprite GetSprite(std::string_view spriteName) const { return Sprite::Find(name, spriteName); }

private:
    std::string name;
};

// Whatever is asked for by a name that leads nowhere comes back empty.
class ResourceManager final : public Manager<ResourceManager> {
public:
    void Init();
    static bool IsNull() { return Existing() == nullptr; }

    const SpriteAtlas* LoadAtlas(std::string_view atlasName) const;
    Sprite LoadSprite(std::string_view atlasName, std::string_view spriteName) const;
    Sprite LoadSprite(std::string_view path) const { return Sprite::Find(path); }

    // Templates, to be cloned.
    Ref<Object> LoadInGameFx(std::string_view name) const;
    Ref<Object> LoadOutGameFx(std::string_view name) const;

    // Prepares one hidden copy, once until the pools are emptied.
    void LoadInGameFxPool(std::string_view name);
    void UnLoadInGameFxPool();
    // Switched off again after `lifeTime` seconds of game time; with 0 it stays on.
    Ref<Object> ShowInGameFx(std::string_view name, Object& parent, float lifeTime);

    // Switches on and hands out the first registered object of that name that is off.
    Ref<Object> Get_ObjPool_FxGroupRegistList(std::string_view name);
    void TurnOffAndAdd_ObjPool_FxGroupRegistList(Object& object, float lifeTime);
    void Clear_ObjPool_FxGroupRegistList();
    void Set_ObjPool_BallFx(std::string_view name, std::string_view spriteName);

private:
    Ref<Object> TakeFromPool(std::string_view name, Object& parent);
    Ref<Object> BuildInGameFx(std::string_view name, Object& parent, float lifeTime);
    void Register(Object& object);

    std::map<std::string, SpriteAtlas, std::less<>> AtlasDictionary;
    std::vector<Ref<Object>> InGameFxList;
    std::vector<Ref<Object>> OutGameFxList;
    std::vector<Ref<Object>> ObjPool_FxGroupRegistList;
    std::map<std::string, std::vector<Ref<Object>>, std::less<>> fxPool;
};
