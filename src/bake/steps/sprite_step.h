// Bakes the SVG sheets of content/art. The file atlases/NAME.svg, or all files under atlases/NAME/, make the
// atlas NAME; each sprite of textures/PATH.svg becomes a picture of its own, "Texture/PATH/Sprite".
#pragma once

#include "bake/pipeline/plan.h"

namespace bake {

void PlanSprites(Plan& plan);

}  // namespace bake
