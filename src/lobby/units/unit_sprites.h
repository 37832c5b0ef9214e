// The pictures of a unit, its grade and its position, as every window shows them.
#pragma once

#include "data/enums/grade.h"
#include "data/enums/position_type.h"
#include "engine/render/sprite.h"

struct UnitData;

Sprite GradeBadge(eGrade grade);
Sprite GradeFrame(eGrade grade);
Sprite GradeBackground(eGrade grade);
// The plate behind a tall card.
Sprite GradePlate(eGrade grade);
Sprite PositionBadge(ePositionType position);

Sprite UnitFace(const UnitData& unit);
Sprite UnitThumbnail(const UnitData& unit);
Sprite UnitIllustration(const UnitData& unit);
