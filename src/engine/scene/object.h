// A named node of the scene tree with its components. Every object is both a transform and an anchored rectangle:
// world objects simply have no size, so that their anchored position is their local position. Y points up.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

class Component;

using ComponentFactory = std::unique_ptr<Component> (*)();

template <class T>
std::unique_ptr<Component> MakeComponent() {
    return std::make_unique<T>();
}

// Whether a search also looks at inactive objects.
enum class Search { Active, All };

// What stays the same when an object changes its parent.
enum class Keep { Local, World };

class Object final : public Tracked {
public:
    // Without a parent it goes to the top level of the scene that was loaded last.
    static Ref<Object> Create(std::string name, Object* parent = nullptr);

    ~Object() override;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // A deep copy of the objects and the components' listed fields. References within the copied tree follow it.
    Ref<Object> Clone(Object* newParent = nullptr) const;

    // With its children, at the end of the frame.
    void Destroy();
    // Whether `Destroy` was called on this very object.
    bool Doomed() const { return doomed; }

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    const std::string& Tag() const { return tag; }
    void SetTag(std::string value) { tag = std::move(value); }
    const std::string& Layer() const { return layer; }
    void SetLayer(std::string value) { layer = std::move(value); }

    // The names from the top level down, joined by '/'.
    std::string Path() const;

    // An inactive object and everything under it is neither run nor drawn.
    bool Active() const { return active; }
    bool ActiveInScene() const { return activeInScene; }
    // Most calls leave it as it is, so that much is inlined.
    void SetActive(bool value) {
        if (active != value) ChangeActive(value);
    }

    // ---- Tree

    // Null at the top level of a scene.
    Object* Parent() const { return parent && parent->parent ? parent : nullptr; }
    void SetParent(Object* newParent, Keep keep = Keep::Local);
    bool IsWithin(const Object& ancestor) const;

    int ChildCount() const { return static_cast<int>(children.size()); }
    // Empty when there is no such child.
    Ref<Object> Child(int index) const;
    // Do not add, move or reorder children while looping over this.
    const std::vector<std::unique_ptr<Object>>& Children() const { return children; }
    // Asks the processor to fetch what a walk of the tree reads of each child, all at once rather than one by one.
    void PrefetchChildren() const {
        for (const auto& child : children) {
            __builtin_prefetch(child.get());
            __builtin_prefetch(reinterpret_cast<const char*>(child.get()) + 64);  // NOLINT
        }
    }

    // Later siblings are drawn over earlier ones.
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void MoveToBack() { SetSiblingIndex(0); }
    void MoveToFront() { SetSiblingIndex(parent->ChildCount()); }

    // A direct child, or "Child/Grandchild"; inactive ones count.
    Ref<Object> Find(std::string_view path) const;
    // The nearest object of that name at any depth below; inactive ones count.
    Ref<Object> FindBelow(std::string_view objectName) const;

    // Visits this object and everything under it, parents first, until `visit` answers false.
    bool Walk(Search search, const std::function<bool(Object&)>& visit);

    // ---- Components

    // Created and enabled at once when the object is active.
    template <class T>
    Ref<T> Add() {
        return static_cast<T*>(&Add(MakeComponent<T>));
    }
    Component& Add(ComponentFactory factory);

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }
    // Whether a component that draws, or one that shapes drawing, was ever added. Drawing lists every object every
    // frame, and looking at every component of each would cost it more than all else it does.
    bool HasHadDrawables() const { return hasHadDrawables; }
    bool HasHadDrawingShapers() const { return hasHadDrawingShapers; }
    // Whether this object or one ever under it has had either. Nothing else under it is drawn, so the walk passes by.
    bool HasHadDrawingBelow() const { return hasHadDrawingBelow; }

    template <class T>
    Ref<T> Get() const {
        for (const auto& component : components) {
            if (T* match = CastTo<T>(component.get())) return match;
        }
        return nullptr;
    }

    template <class T>
    Ref<T> GetOrAdd() {
        const Ref<T> existing = Get<T>();
        return existing ? existing : Add<T>();
    }

    // On this object or the nearest ancestor that has one.
    template <class T>
    Ref<T> GetInParents() const {
        const Ref<T> own = Get<T>();
        return own || !parent ? own : parent->GetInParents<T>();
    }

    // On this object or under it, in tree order.
    template <class T>
    Ref<T> GetInChildren(Search search = Search::Active) {
        Ref<T> found;
        Walk(search, [&](Object& object) { return !(found = object.Get<T>()); });
        return found;
    }

    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Search search = Search::Active) {
        std::vector<Ref<T>> found;
        Walk(search, [&](Object& object) {
            for (const auto& component : object.components) {
                if (T* match = CastTo<T>(component.get())) found.emplace_back(match);
            }
            return true;
        });
        return found;
    }

    // A final class needs only a comparison of types, which is much cheaper than a cast that searches the bases.
    template <class T, class Base>
    static T* CastTo(Base* component) {
        if constexpr (std::is_final_v<T>) {
            return typeid(*component) == typeid(T) ? static_cast<T*>(component) : nullptr;
        } else {
            return dynamic_cast<T*>(component);
        }
    }

    // ---- Transform

    Vec2 Position() const { return WorldTransform().origin; }
    void SetPosition(Vec2 world);

    // From the parent's pivot.
    Vec2 LocalPosition() const { return AnchorPoint() + place.position; }
    void SetLocalPosition(Vec2 value) { SetAnchoredPosition(value - AnchorPoint()); }

    Vec2 Scale() const { return place.scale; }
    void SetScale(Vec2 value) { Change(place.scale, value); }

    float Rotation() const { return place.rotation; }
    void SetRotation(float degrees) { Change(place.rotation, degrees); }

    // With the ancestors' rotations added, and not wrapped to one turn.
    float WorldRotation() const;
    void SetWorldRotation(float degrees);

    // Degrees about the horizontal (x) and the vertical (y) axis, seen flat: {0, 180} mirrors, {0, 90} is edge-on.
    Vec2 Turn() const { return place.turn; }
    void SetTurn(Vec2 degrees) { Change(place.turn, degrees); }

    Affine LocalTransform() const { return TransformAt(LocalPosition(), place.rotation); }
    const Affine& WorldTransform() const { return Resolved().world; }
    Vec2 ToWorld(Vec2 local) const { return WorldTransform().Point(local); }
    Vec2 ToLocal(Vec2 world) const { return WorldTransform().Inverse().Point(world); }

    // An object that physics steps move is drawn between its last two steps, and its children with it.
    void SetInterpolated(bool value);
    // After a jump within a step: draw it at its new place straight away.
    void SkipInterpolation();
    Affine DrawnTransform() const;

    // ---- Rectangle

    // Fractions of the parent's rectangle. Where the two differ, the object stretches with its parent.
    Vec2 AnchorMin() const { return place.anchorMin; }
    Vec2 AnchorMax() const { return place.anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);

    // The fraction of its own rectangle that it is placed, scaled and rotated by.
    Vec2 Pivot() const { return place.pivot; }
    void SetPivot(Vec2 value) { Change(place.pivot, value); }

    // Of the pivot, from the anchors.
    Vec2 AnchoredPosition() const { return place.position; }
    void SetAnchoredPosition(Vec2 value) { Change(place.position, value); }

    // What the size adds to the span of the anchors: the whole size when they coincide.
    Vec2 SizeDelta() const { return place.sizeDelta; }
    void SetSizeDelta(Vec2 value) { Change(place.sizeDelta, value); }

    Vec2 Size() const { return Resolved().size; }
    void SetSize(Vec2 value) { SetSizeDelta(value - AnchorSpan()); }

    // The lower left corner from `AnchorMin` and the upper right corner from `AnchorMax`.
    Vec2 OffsetMin() const { return place.position - place.sizeDelta * place.pivot; }
    Vec2 OffsetMax() const { return OffsetMin() + place.sizeDelta; }
    void SetOffsets(Vec2 min, Vec2 max);

    Rect LocalRect() const { return {-Size() * place.pivot, Size() * (1.0f - place.pivot)}; }
    Rect WorldRect() const { return WorldTransform().Bounds(LocalRect()); }

private:
    friend class Scenes;

    struct Placement {
        Vec2 position{};
        Vec2 scale{1, 1};
        Vec2 turn{};
        float rotation = 0;
        Vec2 anchorMin{0.5f, 0.5f};
        Vec2 anchorMax{0.5f, 0.5f};
        Vec2 pivot{0.5f, 0.5f};
        Vec2 sizeDelta{};
    };
    struct Cache {
        Affine world;
        Vec2 size{};
        bool valid = false;
    };
    // Position and rotation before the last step, and what the step added to them.
    struct StepMotion {
        Vec3 start{};
        Vec3 travel{};
        bool interpolated = false;
    };
    struct Copies;

    explicit Object(std::string name);

    Object& Adopt(std::unique_ptr<Object> child);
    std::unique_ptr<Object> Detach();
    void MarkDrawingBelow();
    Component& Attach(ComponentFactory factory);
    void ChangeActive(bool value);
    void UpdateActivity();
    void MarkActivity();
    void SyncComponents();
    std::unique_ptr<Object> CopyTree(Copies& copies) const;

    template <class T>
    void Change(T& member, T value) {
        if (member == value) return;
        member = value;
        Invalidate();
    }
    void Invalidate();
    const Cache& Resolved() const {
        if (!cache.valid) Resolve();
        return cache;
    }
    void Resolve() const;
    float Handedness() const { return WorldTransform().Determinant() < 0 ? -1.0f : 1.0f; }
    // Asked for every local position, many times a step: kept where the callers can inline it.
    Vec2 AnchorPoint() const {
        if (!parent) return {};
        const Vec2 anchor = place.anchorMin + (place.anchorMax - place.anchorMin) * place.pivot;
        return parent->Size() * (anchor - parent->place.pivot);
    }
    Vec2 AnchorSpan() const;
    Affine TransformAt(Vec2 position, float rotation) const;
    bool MovesWithSteps() const { return motion.interpolated || (parent && parent->MovesWithSteps()); }
    Vec3 Pose() const { return {place.position, place.rotation}; }

    // What a walk of the tree reads of every object comes first, so that it mostly finds it in one cache line.
    bool active = true;
    bool activeInScene = false;
    bool syncedActive = false;
    bool doomed = false;
    bool hasHadDrawables = false;
    bool hasHadDrawingShapers = false;
    bool hasHadDrawingBelow = false;  // Then so have all its ancestors.
    Object* parent = nullptr;         // a scene's top level hangs under a hidden root
    std::vector<std::unique_ptr<Object>> children;
    std::vector<std::unique_ptr<Component>> components;
    std::string name;
    std::string tag;
    std::string layer;
    Placement place;
    mutable Cache cache;
    StepMotion motion;
};
