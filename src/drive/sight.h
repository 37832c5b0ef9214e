// What a player would see on the screen right now, looked up by the names that scripts use: an object's name,
// "Window/Name" with any number of ancestors, or "X,Y" in pixels from the top left as in a screenshot.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

class Object;

namespace drive {

// What the masks and the screen's edges leave of an object, or nothing when it cannot be seen.
std::optional<Rect> VisibleRect(const Object& object);

// An open window's class, a loaded scene or a visible object.
bool IsPresent(std::string_view name);
std::vector<std::string> OpenWindowClasses();

// The screen point of a name; both throw when nothing of that name is visible, and the second also when it is covered.
Vec2 PointOf(std::string_view name);
Vec2 PressablePointOf(std::string_view name);

// What the labels on or under the visible objects of that name show.
std::vector<std::string> TextsOf(std::string_view name);

// The keys of the costumes on the athletes in the visible objects of that name.
std::vector<std::string> CostumesOf(std::string_view name);

// One point on every control that would take a press.
std::vector<Vec2> PressablePoints();

// The loaded scenes and the open windows, by name.
std::string Whereabouts();

// The scene, the windows, the visible widgets and the profile as a line of JSON.
std::string Dump();

}  // namespace drive
