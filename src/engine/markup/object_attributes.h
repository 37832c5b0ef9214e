// The attributes of an `<object>` element: its name, activity, transform and rectangle.
#pragma once

#include <string_view>

class Object;
struct MarkupNode;

bool IsObjectAttribute(std::string_view name);

// Throws `MarkupError` for an unknown attribute or a bad value.
void ApplyObjectAttributes(const MarkupNode& node, Object& object);
