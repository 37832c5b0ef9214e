// Pictures in which the rig's athletes stand among ordinary drawings, such as the pages of the help.
#pragma once

#include "bake/athletes/studio.h"
#include "bake/pipeline/plan.h"

namespace bake {

// "Texture/NAME/sprite" for each sprite of the sheet NAME.svg, with every <athlete> in it drawn.
Outputs BakeIllustrations(const Studio& studio, const Path& sheet);

}  // namespace bake
