// Which sides of a rectangle follow what is in it: the text of a label, the children of a layout.
#pragma once

#include "engine/core/enum_names.h"
#include "engine/scene/object.h"

NAMED_ENUM(Fit, None, Width, Height, Both);

constexpr bool FitsWidth(Fit fit) { return fit == Fit::Width || fit == Fit::Both; }
constexpr bool FitsHeight(Fit fit) { return fit == Fit::Height || fit == Fit::Both; }

inline void Resize(Object& object, Fit fit, Vec2 wanted) {
    if (fit == Fit::None) return;
    object.SetSize({FitsWidth(fit) ? wanted.x : object.Size().x, FitsHeight(fit) ? wanted.y : object.Size().y});
}
