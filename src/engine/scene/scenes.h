// The loaded scenes and the objects kept across loads. Loads and unloads take effect at the start of the next frame,
// and the new scene's components have started before any routine sees it loaded.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/future.h"
#include "engine/core/event.h"
#include "engine/scene/object.h"
#include "engine/scene/system.h"

enum class LoadMode { Alone, Additive };

class Scenes final : public System {
public:
    Scenes();

    // Builds the resource "Scenes/NAME.xml". When that fails the loaded scenes stay and the future carries the error.
    Future<> Load(std::string name, LoadMode mode = LoadMode::Alone);
    Future<> Unload(std::string name);

    bool IsLoaded(std::string_view name) const;
    // Oldest first.
    std::vector<std::string> Loaded() const;
    // Counts the scenes that have gone, by a load that replaced them or by an unload.
    int Unloads() const { return unloads; }

    // Moves the object to the top level, outside every scene.
    void KeepAcrossLoads(Object& object);

    // An active object anywhere by its name, or by "Name/Child".
    Ref<Object> Find(std::string_view path, Search search = Search::Active) const;
    std::vector<Ref<Object>> FindAllWithTag(std::string_view tag, Search search = Search::Active) const;
    Ref<Object> FindWithTag(std::string_view tag, Search search = Search::Active) const;

    template <class T>
    Ref<T> FindFirst(Search search = Search::Active) const {
        Ref<T> found;
        Walk(search, [&](Object& object) { return !(found = object.Get<T>()); });
        return found;
    }

    template <class T>
    std::vector<Ref<T>> FindAll(Search search = Search::Active) const {
        std::vector<Ref<T>> found;
        for (const Scene& scene : scenes) {
            for (Ref<T>& match : scene.root->GetAllInChildren<T>(search)) found.push_back(std::move(match));
        }
        return found;
    }

    // The objects without a parent, in tree order.
    std::vector<Object*> TopLevel() const;

    // Visits the objects of every scene in tree order until `visit` answers false.
    void Walk(Search search, const std::function<bool(Object&)>& visit) const;

    // The parent of objects that only serve to be copied: nothing under it runs or is found.
    Object& Storage() { return *storage; }

    Event<const std::string&> onLoaded;

private:
    friend class Component;
    friend class Engine;
    friend class Object;

    struct Scene {
        std::string name;  // empty for the objects kept across loads and for those made before any load
        std::unique_ptr<Object> root;
    };
    struct Request {
        std::function<void()> perform;
        Promise<> done;
    };

    static std::unique_ptr<Object> MakeRoot(bool active);
    Object& HomeRoot();
    Future<> Queue(std::function<void()> perform);
    void ApplyRequests();
    void LoadNow(const std::string& name, LoadMode mode);
    void UnloadWhere(const std::function<bool(const Scene&)>& test);

    void Doom(Object& object) { doomedObjects.emplace_back(&object); }
    void Doom(Component& component);
    void DestroyDoomed();
    void DestroyEverything();
    static void Retire(Object& tree);
    static void Expire(Object& tree);

    void SetInterpolated(Object& object, bool value);
    void BeginStep();
    void EndStep();

    std::vector<Scene> scenes;  // the first holds the objects kept across loads
    int unloads = 0;
    std::unique_ptr<Object> storage;
    std::vector<Request> requests;
    std::vector<Ref<Object>> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
    std::vector<Ref<Object>> interpolated;
};
