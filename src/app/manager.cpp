/*
 * Finds or creates a manager's object under the persistent root, so that asking again for a name
 * gives the same object.
 */
#include "app/manager.h"

#include "engine/scene/scenes.h"

Object& ManagerObject(const std::string& name) {
    Scenes& scenes = Service<Scenes>();
    Ref<Object> root = scenes.Find(kManagersRoot);
    if (!root) {
        root = Object::Create(kManagersRoot);
        scenes.KeepAcrossLoads(*root);
    }
    const Ref<Object> existing = root->Find(name);
    return existing ? *existing : *Object::Create(name, root);
}
