// The pictures that are composed from the rig: each unit's face, thumbnail and illustration, and the costumes' icons.
#pragma once

#include "bake/athletes/studio.h"
#include "bake/pipeline/plan.h"

namespace bake {

// The atlases "UnitFace" and "UnitThumbnail" and the pictures under "Texture/Unit/Illust/", one for each <portrait>.
Outputs BakePortraits(const Studio& studio);

// The atlas "CostumeIcon": each costume under its row's `Icon`, shown as the <icon> of its part says.
Outputs BakeCostumeIcons(const Studio& studio);

}  // namespace bake
