// Builds objects and components from expanded markup and fills their fields.
#pragma once

#include <vector>

class Object;
struct MarkupNode;

// `parent` must be inactive, so that no hook runs before every field is filled and every reference is bound.
// References reach no further than `parent`. Throws `MarkupError`.
void BuildTree(const std::vector<MarkupNode>& objects, Object& parent);
