// Spells out the two shorthands that keep the athletes' drawings short, <shape> and <mark>, as plain SVG.
#pragma once

#include "bake/art/expander.h"

namespace bake {

// The markup of all that lies inside `element`, which belongs to `xml`.
std::string ExpandShorthands(pugi::xml_node element, const ExpandedXml& xml);

}  // namespace bake
