/*
 * Finds what scripts name by walking the active objects afresh on each call and keeps nothing in
 * between. VisibleRect is the test underneath: VisibleObjects filters by it, RequireVisible turns
 * an empty result into an error, and PointOf, PressablePointOf, TextsOf and CostumesOf start from
 * there. Points have y running up from the bottom edge; AsCoordinates and Describe convert from
 * and to the top left origin that scripts see.
 */
#include "drive/sight.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app/game_manager.h"
#include "engine/core/json.h"
#include "engine/core/strings.h"
#include "engine/render/draw_list.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/label.h"
#include "engine/widgets/pointer_router.h"
#include "match/costume/costume.h"
#include "profile/user_info.h"
#include "ui/windows/ui_manager.h"

namespace drive {
namespace {

// Matches the path from its last part upwards and passes over ancestors that fit no part:
// "Shop/Buy" fits a Buy inside a Panel inside Shop. The path is a copy because matched parts are
// popped off it; the name fits once none are left.
bool HasName(const Object& object, std::vector<std::string_view> path) {
    if (object.Name() != path.back()) return false;
    path.pop_back();
    for (const Object* above = object.Parent(); above && !path.empty(); above = above->Parent()) {
        if (above->Name() == path.back()) path.pop_back();
    }
    return path.empty();
}

std::vector<Object*> VisibleObjects(std::string_view name) {
    const std::vector<std::string_view> path = Split(name, '/');
    std::vector<Object*> objects;
    Service<Scenes>().Walk(Search::Active, [&](Object& object) {
        // HasName copies the path, so the plain comparison in front spares a copy for each object
        // whose own name differs.
        if (object.Name() == path.back() && HasName(object, path) && VisibleRect(object)) objects.push_back(&object);
        return true;
    });
    return objects;
}

std::vector<Object*> RequireVisible(std::string_view name) {
    std::vector<Object*> objects = VisibleObjects(name);
    if (objects.empty()) throw Error("nothing named {} is visible", name);
    return objects;
}

// Text without a comma, or with one that does not parse, gives nothing and is then looked up as a
// name. On a screen 1080 high, "100,80" becomes the point (100, 1000). The point may lie off the
// screen; PressablePointOf checks for that.
std::optional<Vec2> AsCoordinates(std::string_view name) {
    const std::optional<Vec2> point = name.find(',') == name.npos ? std::nullopt : TryParse<Vec2>(name);
    return point ? std::optional(Vec2{point->x, Service<Screen>().Size().y - point->y}) : std::nullopt;
}

// The middle of the object, or else a point nearer its edge, where a press would reach it.
std::optional<Vec2> ReachablePoint(const Object& object) {
    const std::optional<Rect> rect = VisibleRect(object);
    if (!rect) return std::nullopt;
    // Shares of the visible part only: if that runs from x = 100 to 300, the second try is at x =
    // 120.
    for (const Vec2 share : {Vec2{0.5f, 0.5f}, {0.1f, 0.5f}, {0.9f, 0.5f}, {0.5f, 0.1f}, {0.5f, 0.9f}}) {
        const Vec2 point = rect->min + rect->Size() * share;
        const Control* control = ControlAt(point);
        // The control that is hit may sit above or below the object in the tree, so a label inside
        // a button counts as reached, and so does a window around one.
        if (control && (control->Owner().IsWithin(object) || object.IsWithin(control->Owner()))) return point;
    }
    return std::nullopt;
}

std::optional<Vec2> PressablePoint(const Widget& widget) {
    const auto* control = dynamic_cast<const Control*>(&widget);
    return control && control->IsUsable() ? ReachablePoint(control->Owner()) : std::nullopt;
}

Json Describe(const Widget& widget, const Rect& rect) {
    const auto* label = dynamic_cast<const Label*>(&widget);
    // Flips the upper edge: with a screen 1080 high and max.y at 1000, the top is 80.
    const float top = Service<Screen>().Size().y - rect.max.y;
    Json entry;
    entry["name"] = widget.Owner().Name();
    entry["rect"] = {std::lround(rect.min.x), std::lround(top), std::lround(rect.Size().x), std::lround(rect.Size().y)};
    entry["text"] = label ? label->Text() : "";
    entry["pressable"] = PressablePoint(widget).has_value();
    if (label && label->Clipped()) entry["clipped"] = true;
    return entry;
}

Json Profile() {
    const GameManager* game = GameManager::Existing();
    if (!game || !game->UserDataController.HasUserInfo()) return nullptr;
    return WriteJson(&game->userInfo(), FieldTypeOf<UserInfo>());
}

}  // namespace

// Ignores whatever is drawn in front: a covered object still has a rectangle here, and
// ReachablePoint finds out whether a press gets through.
std::optional<Rect> VisibleRect(const Object& object) {
    const Placement placement = PlacementOf(object);
    const Rect screen{{}, Service<Screen>().Size()};
    const Rect rect = placement.toPixels.Bounds(object.LocalRect()).Intersection(placement.clip).Intersection(screen);
    // An object without a size is a point, and visible all the same.
    const bool isOutside = rect.max.x < rect.min.x || rect.max.y < rect.min.y;
    return isOutside || placement.alpha <= 0 ? std::nullopt : std::optional(rect);
}

bool IsPresent(std::string_view name) {
    return Service<Scenes>().IsLoaded(name) || std::ranges::count(OpenWindowClasses(), name) > 0 ||
           !VisibleObjects(name).empty();
}

std::vector<std::string> OpenWindowClasses() {
    std::vector<std::string> names;
    if (const UIManager* manager = UIManager::Existing()) {
        for (const UIElement* window : manager->OpenWindows()) names.push_back(ClassName(typeid(*window)));
    }
    return names;
}

Vec2 PointOf(std::string_view name) {
    if (const std::optional<Vec2> point = AsCoordinates(name)) return *point;
    // Of several matches the last in walking order counts. RequireVisible has just tested each one
    // with VisibleRect, so there is a rectangle to dereference.
    return VisibleRect(*RequireVisible(name).back())->Centre();
}

Vec2 PressablePointOf(std::string_view name) {
    if (const std::optional<Vec2> point = AsCoordinates(name)) {
        if (!Rect{{}, Service<Screen>().Size()}.Contains(*point)) throw Error("{} is off the screen", name);
        return *point;
    }
    // The first match with a reachable point wins, so a covered namesake does no harm while
    // another one is free.
    for (const Object* object : RequireVisible(name)) {
        if (const std::optional<Vec2> point = ReachablePoint(*object)) return *point;
    }
    const Widget* cover = WidgetAt(PointOf(name));
    throw cover ? Error("{} is covered by {}", name, cover->Owner().Path()) : Error("{} takes no touches", name);
}

std::vector<std::string> TextsOf(std::string_view name) {
    std::vector<std::string> texts;
    for (Object* object : RequireVisible(name)) {
        for (const Label* label : object->GetAllInChildren<Label>()) texts.push_back(label->Text());
    }
    return texts;
}

std::vector<std::string> CostumesOf(std::string_view name) {
    std::vector<std::string> keys;
    for (Object* object : RequireVisible(name)) {
        for (const Costume* model : object->GetAllInChildren<Costume>()) {
            if (model->CurCosInfo) std::ranges::copy(model->CurCosInfo->GetCostumeList(), std::back_inserter(keys));
        }
    }
    return keys;
}

std::vector<Vec2> PressablePoints() {
    std::vector<Vec2> points;
    for (const Control* control : Service<Scenes>().FindAll<Control>()) {
        if (const std::optional<Vec2> point = PressablePoint(*control)) points.push_back(*point);
    }
    return points;
}

std::string Whereabouts() {
    return fmt::format("{} [{}]", fmt::join(Service<Scenes>().Loaded(), ", "), fmt::join(OpenWindowClasses(), ", "));
}

std::string Dump() {
    const std::vector<std::string> scenes = Service<Scenes>().Loaded();
    Json dump;
    dump["scene"] = scenes.empty() ? "" : scenes.back();
    dump["windows"] = OpenWindowClasses();
    // Set up front, since an entry that was never filled would print as null instead of an empty
    // list.
    dump["widgets"] = Json::array();
    for (const DrawItem& item : ListDrawables()) {
        const auto* widget = dynamic_cast<const Widget*>(item.drawable);
        const std::optional<Rect> rect = widget ? VisibleRect(widget->Owner()) : std::nullopt;
        if (rect) dump["widgets"].push_back(Describe(*widget, *rect));
    }
    dump["profile"] = Profile();
    return PrintJson(dump);
}

}  // namespace drive
