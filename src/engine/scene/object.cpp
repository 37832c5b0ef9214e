/*
 * Keeps the tree of objects together: a parent owns its children, `Adopt` sets the pointer back up
 * and `Detach` clears it. Whatever changes a place in the tree or the active state ends in
 * `UpdateActivity`, which first marks the whole subtree and then lets components catch up.
 * `syncedActive` holds what the components were last told, `activeInScene` what is true now.
 */
#include "engine/scene/object.h"

#include <algorithm>
#include <deque>

#include "engine/core/strings.h"
#include "engine/scene/component.h"
#include "engine/scene/scenes.h"

Ref<Object> Object::Create(std::string name, Object* parent) {
    Object& home = parent ? *parent : Service<Scenes>().HomeRoot();
    // Adopted before the update, because `MarkActivity` reads the parent without a check for null.
    Object& object = home.Adopt(std::unique_ptr<Object>(new Object(std::move(name))));
    object.UpdateActivity();
    return &object;
}

Object::Object(std::string name) : name(std::move(name)) {}
Object::~Object() = default;

void Object::Destroy() {
    doomed = true;
    Service<Scenes>().Doom(*this);
}

std::string Object::Path() const { return Parent() ? Parent()->Path() + "/" + name : name; }

void Object::ChangeActive(bool value) {
    active = value;
    UpdateActivity();
}

void Object::UpdateActivity() {
    // The whole tree is marked before any hook runs, so that hooks see their children as they will be.
    MarkActivity();
    SyncComponents();
}

void Object::MarkActivity() {
    const bool inScene = active && parent->activeInScene;
    // An unchanged result ends the descent, since everything below depends on it alone. Switching
    // on a child of an inactive parent gives false as before, so nothing below is touched.
    if (std::exchange(activeInScene, inScene) == inScene) return;
    for (const auto& child : children) child->MarkActivity();
}

void Object::SyncComponents() {
    // Stored before the hooks run, so that a hook which changes the activity again starts a nested
    // pass that compares with the right value.
    if (std::exchange(syncedActive, activeInScene) == activeInScene) return;
    // By index: hooks may add components and add or move children.
    for (size_t i = 0; i < components.size(); ++i) {
        if (!activeInScene) components[i]->StopAllRoutines();
        components[i]->Sync();
    }
    for (size_t i = 0; i < children.size();) {
        Object* child = children[i].get();
        child->SyncComponents();
        // A hook may have moved the child out of its slot, so the pass starts over; children
        // already in step return at once. The old pointer is only compared here, not followed.
        i = i < children.size() && children[i].get() == child ? i + 1 : 0;
    }
}

void Object::SetParent(Object* newParent, Keep keep) {
    // `IsWithin` also holds for the object itself, so it cannot become its own parent either.
    if (newParent && newParent->IsWithin(*this)) throw Error("{} cannot become its own descendant", Path());
    if (!newParent) {
        // Null means the top level of the scene it is in now, so this climbs to the hidden root.
        for (newParent = parent; newParent->parent;) newParent = newParent->parent;
    }
    if (newParent == parent) return;

    // Transform and size are both read before `Detach`, as they depend on the old parent.
    const Affine local = newParent->WorldTransform().Inverse() * WorldTransform();
    const Vec2 size = Size();
    newParent->Adopt(Detach());
    if (keep == Keep::World) {
        SetSize(size);
        SetLocalPosition(local.origin);
        // The turn is already part of the axes of `local`, and so goes into the scale below.
        SetTurn({});
        // A mirrored transform is expressed as a negative x scale. With axes (-2, 0) and (0, 3)
        // the determinant is -6, so the angle is that of (2, 0), which is 0, and the scale is (-2,
        // 3).
        const float mirror = local.Determinant() < 0 ? -1.0f : 1.0f;
        SetRotation(AngleOf(local.x * mirror));
        SetScale({Length(local.x) * mirror, Length(local.y)});
    }
    // The start of the step was measured from the old parent and means nothing under the new one.
    SkipInterpolation();
    UpdateActivity();
}

Object& Object::Adopt(std::unique_ptr<Object> child) {
    if (child->hasHadDrawingBelow) MarkDrawingBelow();
    child->parent = this;
    // The cached transform came from the former parent. Activity is left to the caller.
    child->Invalidate();
    return *children.emplace_back(std::move(child));
}

void Object::MarkDrawingBelow() {
    for (Object* object = this; object && !object->hasHadDrawingBelow; object = object->parent)
        object->hasHadDrawingBelow = true;
}

std::unique_ptr<Object> Object::Detach() {
    const auto slot = parent->children.begin() + SiblingIndex();
    // Moved out before the erase, which would otherwise delete this object. A caller that drops
    // the result deletes it too.
    std::unique_ptr<Object> self = std::move(*slot);
    parent->children.erase(slot);
    parent = nullptr;
    return self;
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

Ref<Object> Object::Child(int index) const {
    return index >= 0 && index < ChildCount() ? children[index].get() : nullptr;
}

int Object::SiblingIndex() const {
    const auto& siblings = parent->children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
    const auto from = parent->children.begin() + SiblingIndex();
    const auto to = parent->children.begin() + std::clamp(index, 0, parent->ChildCount() - 1);
    // The siblings in between shift by one: moving B to index 3 in A B C D gives A C D B.
    from < to ? std::rotate(from, from + 1, to + 1) : std::rotate(to, from, from + 1);
}

Ref<Object> Object::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    for (const auto& child : children) {
        if (child->name != path.substr(0, slash)) continue;
        if (slash == path.npos) return child.get();
        // Siblings may share a name, so a dead end under one goes on to the next.
        if (const Ref<Object> found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

Ref<Object> Object::FindBelow(std::string_view objectName) const {
    // Goes level by level, so that the nearest match comes first; this object itself is not
    // tested.
    for (std::deque<const Object*> open{this}; !open.empty(); open.pop_front()) {
        for (const auto& child : open.front()->children) {
            if (child->name == objectName) return child.get();
            open.push_back(child.get());
        }
    }
    return nullptr;
}

bool Object::Walk(Search search, const std::function<bool(Object&)>& visit) {
    // True skips only this subtree, while false would end the whole walk.
    if (search == Search::Active && !active) return true;
    if (!visit(*this)) return false;
    for (size_t i = 0; i < children.size(); ++i) {
        if (!children[i]->Walk(search, visit)) return false;
    }
    return true;
}

Component& Object::Add(ComponentFactory factory) {
    Component& component = Attach(factory);
    component.Sync();
    return component;
}

Component& Object::Attach(ComponentFactory factory) {
    Component& component = *components.emplace_back(factory());
    // Asked before `owner` is set, so neither answer can depend on the owner.
    hasHadDrawables |= component.AsDrawable() != nullptr;
    hasHadDrawingShapers |= component.ShapesDrawing();
    if (hasHadDrawables || hasHadDrawingShapers) MarkDrawingBelow();
    component.owner = this;
    component.factory = factory;
    return component;
}
