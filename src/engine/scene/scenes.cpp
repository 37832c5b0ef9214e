/*
 * Holds the loaded scenes, each a hidden root that owns its top level, and carries out loading,
 * unloading and destruction. Loads and unloads wait in a queue until `ApplyRequests`, and doomed
 * objects until `DestroyDoomed`. Anything that goes takes the same path: its last hooks run, its
 * routines stop, it expires, the scheduler sweeps, and only then is its memory freed. The first
 * scene is permanent and keeps objects across loads.
 */
#include "engine/scene/scenes.h"

#include <algorithm>

#include <malloc.h>

#include "engine/markup/templates.h"
#include "engine/scene/component.h"

namespace {

// A scene leaves free room all over the heap when it goes, which the allocator keeps as it is. What the next scene
// needs most is pictures, which are mapped apart, so that room would stay unused on top of them.
void GiveBackFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace

Scenes::Scenes() : storage(MakeRoot(false)) { scenes.push_back({"", MakeRoot(true)}); }

std::unique_ptr<Object> Scenes::MakeRoot(bool active) {
    std::unique_ptr<Object> root(new Object(""));
    // Set by hand, since a root has no parent from which `MarkActivity` could derive them.
    root->active = root->activeInScene = root->syncedActive = active;
    return root;
}

Object& Scenes::HomeRoot() {
    // With only the permanent scene there, a new unnamed one is made, so that ordinary objects do
    // not outlive the next load that replaces everything.
    if (scenes.size() == 1) scenes.push_back({"", MakeRoot(true)});
    return *scenes.back().root;
}

Future<> Scenes::Load(std::string name, LoadMode mode) {
    return Queue([this, name = std::move(name), mode] { LoadNow(name, mode); });
}

Future<> Scenes::Unload(std::string name) {
    return Queue(
        [this, name = std::move(name)] { UnloadWhere([&](const Scene& scene) { return scene.name == name; }); });
}

Future<> Scenes::Queue(std::function<void()> perform) {
    requests.push_back({std::move(perform), {}});
    return requests.back().done.GetFuture();
}

void Scenes::ApplyRequests() {
    // Compared at the end, so that the memory is given back once per batch and only if a scene
    // went.
    const int unloadsBefore = unloads;
    // The list is taken away first: a request queued by a hook meanwhile lands in a fresh one and
    // waits for the next call.
    for (const Request& request : std::exchange(requests, {})) {
        try {
            request.perform();
            request.done.Resolve();
        } catch (const std::exception&) {
            // A failure reaches only the future of its own request, and the rest still run.
            request.done.Reject(std::current_exception());
        }
    }
    if (unloads != unloadsBefore) GiveBackFreedMemory();
}

void Scenes::LoadNow(const std::string& name, LoadMode mode) {
    // Built under an inactive root outside the list, before anything is unloaded. If the building
    // throws, the current scenes are still there.
    std::unique_ptr<Object> built = MakeRoot(false);
    Service<Templates>().BuildScene(name, *built);
    if (mode == LoadMode::Alone) UnloadWhere([](const Scene&) { return true; });

    Object& root = *scenes.emplace_back(name, std::move(built)).root;
    // `syncedActive` stays false, so that `SyncComponents` sees a change and goes down. The
    // children are marked one by one because the root has no parent to read.
    root.active = root.activeInScene = true;
    for (const auto& object : root.children) object->MarkActivity();
    root.SyncComponents();
    onLoaded.Raise(name);
}

void Scenes::UnloadWhere(const std::function<bool(const Scene&)>& test) {
    // Starts at 1 to spare the permanent scene. After an erase the next scene has slid into slot
    // `i`, so the index stays.
    for (size_t i = 1; i < scenes.size();) {
        if (!test(scenes[i])) {
            ++i;
            continue;
        }
        Retire(*scenes[i].root);
        // The root is held here until the end of the pass, so the tree is already off the list
        // when it expires, yet its memory is still there.
        const std::unique_ptr<Object> root = std::move(scenes[i].root);
        scenes.erase(scenes.begin() + i);
        Expire(*root);
        ++unloads;
    }
}

bool Scenes::IsLoaded(std::string_view name) const { return std::ranges::count(scenes, name, &Scene::name) > 0; }

std::vector<std::string> Scenes::Loaded() const {
    std::vector<std::string> names;
    for (const Scene& scene : scenes) {
        if (!scene.name.empty()) names.push_back(scene.name);
    }
    return names;
}

// Unloading passes over the first root, so what hangs under it stays.
void Scenes::KeepAcrossLoads(Object& object) { object.SetParent(scenes.front().root.get()); }

std::vector<Object*> Scenes::TopLevel() const {
    std::vector<Object*> objects;
    for (const Scene& scene : scenes) {
        for (const auto& object : scene.root->Children()) objects.push_back(object.get());
    }
    return objects;
}

void Scenes::Walk(Search search, const std::function<bool(Object&)>& visit) const {
    // Both loops go by index, as a visitor may add scenes or objects; the root itself stays in
    // place when the list grows.
    for (size_t i = 0; i < scenes.size(); ++i) {
        const Object& root = *scenes[i].root;
        for (size_t child = 0; child < root.children.size(); ++child) {
            if (!root.children[child]->Walk(search, visit)) return;
        }
    }
}

Ref<Object> Scenes::Find(std::string_view path, Search search) const {
    const size_t slash = path.find('/');
    Ref<Object> found;
    Walk(search, [&](Object& object) {
        if (object.Name() != path.substr(0, slash)) return true;
        found = slash == path.npos ? Ref(&object) : object.Find(path.substr(slash + 1));
        // `Object::Find` also returns inactive objects, so an active search drops such a match
        // here and walks on to the next object of that name.
        if (found && search == Search::Active && !found->ActiveInScene()) found = nullptr;
        return !found;
    });
    return found;
}

std::vector<Ref<Object>> Scenes::FindAllWithTag(std::string_view tag, Search search) const {
    std::vector<Ref<Object>> found;
    Walk(search, [&](Object& object) {
        if (object.Tag() == tag) found.emplace_back(&object);
        return true;
    });
    return found;
}

Ref<Object> Scenes::FindWithTag(std::string_view tag, Search search) const {
    const std::vector<Ref<Object>> found = FindAllWithTag(tag, search);
    return found.empty() ? Ref<Object>() : found.front();
}

void Scenes::Doom(Component& component) { doomedComponents.emplace_back(&component); }

void Scenes::DestroyDoomed() {
    Scheduler& scheduler = Service<Scheduler>();
    scheduler.Sweep();
    // The last hooks of one object may doom another.
    while (!doomedComponents.empty() || !doomedObjects.empty()) {
        for (const Ref<Component>& doomed : std::exchange(doomedComponents, {})) {
            // The plain pointer is kept because the reference no longer leads to the component
            // once it has expired, while the erase below still has to find it. A component that
            // went earlier in the batch is skipped.
            Component* component = doomed;
            if (!component) continue;
            component->Retire();
            component->StopAllRoutines();
            component->Expire();
            // Swept before the erase, while the component that a stopped routine may use still
            // exists.
            scheduler.Sweep();
            std::erase_if(component->owner->components, [&](const auto& own) { return own.get() == component; });
        }
        for (const Ref<Object>& object : std::exchange(doomedObjects, {})) {
            if (!object) continue;
            Retire(*object);
            // The detached tree is a temporary that lives until `Expire` has returned, and is
            // deleted right after.
            Expire(*object->Detach());
        }
    }
}

void Scenes::DestroyEverything() {
    requests.clear();
    // A last hook may bring a singleton back to life, so go on until nothing is left.
    while (scenes.size() > 1 || !scenes.front().root->children.empty()) {
        UnloadWhere([](const Scene&) { return true; });
        for (const auto& object : scenes.front().root->children) Doom(*object);
        DestroyDoomed();
    }
    // Stored objects go last, once no scene is left.
    for (const auto& object : storage->children) Doom(*object);
    DestroyDoomed();
}

void Scenes::Retire(Object& tree) {
    // Inactive first, so that what the last hooks add is never created.
    tree.Walk(Search::All, [](Object& object) {
        object.activeInScene = object.syncedActive = false;
        return true;
    });
    // The references are collected before the first hook runs, so a hook that changes the tree
    // does not disturb the loop.
    for (const Ref<Component>& component : tree.GetAllInChildren<Component>(Search::All)) component->Retire();
}

void Scenes::Expire(Object& tree) {
    tree.Walk(Search::All, [](Object& object) {
        for (const auto& component : object.components) {
            component->StopAllRoutines();
            component->Expire();
        }
        object.Expire();
        return true;
    });
    // While the memory is still there: the locals of a routine may point into it.
    Service<Scheduler>().Sweep();
}

void Scenes::SetInterpolated(Object& object, bool value) {
    // Drops the object's own entry along with those that are gone, so that it is never listed
    // twice.
    std::erase_if(interpolated, [&](const Ref<Object>& other) { return !other || other == &object; });
    if (value) interpolated.emplace_back(&object);
}

void Scenes::BeginStep() {
    for (Object* object : interpolated) {
        // Makes the present pose the start of the step, from which `EndStep` measures the travel.
        if (object) object->SkipInterpolation();
    }
}

void Scenes::EndStep() {
    for (Object* object : interpolated) {
        if (!object) continue;
        Vec3& travel = object->motion.travel;
        // From 350 to 10 degrees the difference is -340, which the remainder below turns into 20,
        // so the object is drawn turning the short way.
        travel = object->Pose() - object->motion.start;
        // An angle that wrapped round has not turned all the way back.
        if (std::abs(travel.z) > 180) travel.z = std::remainder(travel.z, 360.0f);
    }
}
