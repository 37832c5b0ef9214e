/*
 * Turns the object tree into one flat list of drawables in drawing order. `Visit` walks down from
 * the top level objects, handing view, alpha, touch flags and clip to children by value, and files
 * each drawable in a nested group with its sorting keys. `Flatten` then sorts each group by itself
 * and empties it depth first, so nothing from outside can come between a group's members. World
 * groups are listed before screen canvases. `PlacementOf` climbs from a single object to its root
 * instead, and uses the same `Inherited` steps in the same order so that both agree.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <deque>

#include "engine/render/alpha_group.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/drawable.h"
#include "engine/render/mask.h"
#include "engine/render/screen.h"
#include "engine/render/sorting_group.h"
#include "engine/scene/scenes.h"

namespace {

// The first enabled component of each kind that changes how an object and its children are drawn. Every object is
// searched every frame, in one pass, and for these final classes comparing types is far quicker than a cast.
struct Roles {
    explicit Roles(const Object& object) {
        // Leaves all four roles null, which `Enter`, `ApplyMask` and `Visit` take as nothing to
        // change.
        if (!object.HasHadDrawingShapers()) return;
        for (const auto& component : object.Components()) {
            const Component& candidate = *component;
            if (!candidate.Enabled()) continue;
            const std::type_info& type = typeid(candidate);
            // A component has one exact type, so the chain stops at the first kind that matches.
            Take(type, candidate, canvas) || Take(type, candidate, alphaGroup) || Take(type, candidate, sortingGroup) ||
                Take(type, candidate, mask);
        }
    }

    const Canvas* canvas = nullptr;
    const AlphaGroup* alphaGroup = nullptr;
    const SortingGroup* sortingGroup = nullptr;
    const Mask* mask = nullptr;

private:
    template <class Final>
    static bool Take(const std::type_info& type, const Component& candidate, const Final*& role) {
        if (type != typeid(Final)) return false;
        // A second enabled component of the same kind is recognised but does not replace the
        // first. The type comparison above is what makes the static cast valid.
        if (!role) role = static_cast<const Final*>(&candidate);
        return true;
    }
};

// What an object hands down to its drawables and its children.
struct Inherited {
    static Inherited AtTopLevel() {
        return {{.placement = {.view = Camera::DrawnView(), .clip = {{}, Service<Screen>().Size()}}}};
    }

    void Enter(const Roles& roles) {
        const Canvas* canvas = roles.canvas;
        // Only the outermost canvas chooses the view. A canvas inside another keeps the view it
        // was handed, whatever its own `worldSpace` says, so `underCanvas` may change only after
        // this test.
        if (canvas && !underCanvas && !canvas->worldSpace) {
            item.placement.view = Service<Screen>().CanvasView();
            item.placement.onScreenCanvas = true;
        }
        underCanvas |= canvas != nullptr;
        if (const AlphaGroup* group = roles.alphaGroup) {
            // Alpha multiplies on the way down: 0.5 inside 0.5 gives 0.25. The two flags can only
            // be switched off, so a child group cannot allow again what a group above it forbids.
            item.placement.alpha *= Clamp01(group->alpha);
            item.interactable &= group->interactable;
            item.blocksTouches &= group->blocksTouches;
        }
    }

    void ApplyMask(const Object& object, const Mask* mask) {
        if (!mask) return;
        const Rect opening = mask->Opening();
        Rect& clip = item.placement.clip;
        // Nested masks can only shrink the clip. It is an upright rectangle in pixels, so a turned
        // opening clips to its bounds. An empty opening hides everything below it.
        clip = opening.Empty() ? Rect{} : clip.Intersection(ToPixels(object).Bounds(opening));
    }

    Affine ToPixels(const Object& object) const { return item.placement.view * object.DrawnTransform(); }

    DrawItem item;
    bool underCanvas = false;
};

Inherited InheritedBy(const Object& object) {
    const Object* parent = object.Parent();
    Inherited inherited = parent ? InheritedBy(*parent) : Inherited::AtTopLevel();
    // The parent's mask comes before this object's own canvas, because the mask has to be
    // converted to pixels with the view that the parent stands in. The object's own mask is left
    // out, since it clips only its children.
    if (parent) inherited.ApplyMask(*parent, Roles(*parent).mask);
    inherited.Enter(Roles(object));
    return inherited;
}

}  // namespace

class DrawList::Sorter {
public:
    const std::vector<DrawItem>& Run() {
        world.clear();
        screen.clear();
        // The groups themselves are not freed; counting from zero again lets `AddGroup` reuse
        // their storage.
        usedGroups = 0;
        items.clear();
        sorted.clear();
        const Inherited top = Inherited::AtTopLevel();
        for (const Object* object : Service<Scenes>().TopLevel()) {
            if (object->HasHadDrawingBelow()) Visit(*object, top, &world, &world);
        }
        Flatten(world);
        Flatten(screen);
        return sorted;
    }

private:
    struct Member;
    using Group = std::vector<Member>;

    // One drawable, or a group that takes one place.
    struct Member {
        int order = 0;
        float depth = 0;
        size_t item = 0;
        Group* group = nullptr;
    };

    // `canvases` is the group in which a canvas at this place is sorted.
    void Visit(const Object& object, Inherited inherited, Group* group, Group* canvases) {
        if (!object.Active()) return;
        const Roles roles(object);
        inherited.Enter(roles);
        if (const Canvas* canvas = roles.canvas) {
            // A canvas is never sorted inside the canvas that encloses it. On the screen it
            // competes with all the other screen canvases; in the world it goes to the nearest
            // sorting group outside any canvas, or to the top. On an object with both roles the
            // canvas wins.
            group = AddGroup(inherited.item.placement.onScreenCanvas ? screen : *canvases, canvas->sortingOrder, 0);
        } else if (const SortingGroup* sorting = roles.sortingGroup; sorting && !inherited.underCanvas) {
            // Setting `canvases` too keeps world canvases further down inside this sorting group.
            group = canvases = AddGroup(*group, sorting->sortingOrder, sorting->Depth());
        }
        AddDrawables(object, inherited, *group);
        // Applied only after the object's own drawables were added, so that the mask clips the
        // children and not the object itself.
        inherited.ApplyMask(object, roles.mask);
        object.PrefetchChildren();
        for (const auto& child : object.Children()) {
            if (child->HasHadDrawingBelow()) Visit(*child, inherited, group, canvases);
        }
    }

    // Groups keep their room from frame to frame; a deque's elements stay where they are as it grows.
    Group* AddGroup(Group& outer, int order, float depth) {
        if (usedGroups == groups.size()) groups.emplace_back();
        Group& inner = groups[usedGroups++];
        inner.clear();
        return outer.emplace_back(Member{.order = order, .depth = depth, .group = &inner}).group;
    }

    void AddDrawables(const Object& object, const Inherited& inherited, Group& group) {
        if (!object.HasHadDrawables()) return;
        for (const auto& component : object.Components()) {
            Drawable* drawable = component->Running() ? component->AsDrawable() : nullptr;
            if (!drawable) continue;
            // The item is kept as an index because `items` may move as it grows. Under a canvas
            // order and depth are all 0, so the members compare equal and keep their tree order.
            group.push_back({.order = inherited.underCanvas ? 0 : drawable->sortingOrder, .item = items.size()});
            DrawItem& item = items.emplace_back(inherited.item);
            item.drawable = drawable;
            item.placement.toPixels = inherited.ToPixels(object);
        }
    }

    void Flatten(Group& group) {
        const auto before = [](const Member& a, const Member& b) {
            // Lower orders come first, and within one order the greater depth: (0, depth 3), (1,
            // depth 9), (0, depth 7) becomes 7, 3, 9. Ties must keep their insertion order, which
            // is the tree order.
            return a.order != b.order ? a.order < b.order : a.depth > b.depth;
        };
        // Most groups are in order already, and a stable sort takes a buffer from the heap.
        if (!std::is_sorted(group.begin(), group.end(), before)) std::stable_sort(group.begin(), group.end(), before);
        for (const Member& member : group) member.group ? Flatten(*member.group) : sorted.push_back(items[member.item]);
    }

    Group world;
    Group screen;
    std::deque<Group> groups;
    size_t usedGroups = 0;
    std::vector<DrawItem> items;
    std::vector<DrawItem> sorted;
};

DrawList::DrawList() : sorter(std::make_unique<Sorter>()) {}
// Defined here, where `Sorter` is complete, because `unique_ptr` has to be able to delete it.
DrawList::~DrawList() = default;

const std::vector<DrawItem>& DrawList::Refresh() { return sorter->Run(); }

// The list is copied out before the temporary `DrawList` and its storage are destroyed.
std::vector<DrawItem> ListDrawables() { return DrawList().Refresh(); }

Placement PlacementOf(const Object& object) {
    Inherited inherited = InheritedBy(object);
    inherited.item.placement.toPixels = inherited.ToPixels(object);
    return inherited.item.placement;
}
