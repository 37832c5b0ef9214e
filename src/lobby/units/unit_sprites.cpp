/*
 * Finds the sprite for a unit, a grade or a position. Grade and position pictures are named by a
 * prefix and the enum member's name, while a unit's pictures are named in its data row.
 */
#include "lobby/units/unit_sprites.h"

#include "data/tables/unit_rows.h"

namespace {

// The member's name is part of the key, so SSS with the badge prefix looks for `GradeItem_SSS`.
Sprite GradeSprite(const char* prefix, eGrade grade) { return Sprite::Find("GradeItem", prefix + NameOf(grade)); }

}  // namespace

Sprite GradeBadge(eGrade grade) { return GradeSprite("GradeItem_", grade); }
Sprite GradeFrame(eGrade grade) { return GradeSprite("GradeFrameItem_", grade); }
Sprite GradeBackground(eGrade grade) { return GradeSprite("GradeFrameItemBg_", grade); }
Sprite GradePlate(eGrade grade) { return GradeSprite("GradeCard_", grade); }

Sprite PositionBadge(ePositionType position) {
    return Sprite::Find("PositionItem", "PositionItem_" + NameOf(position));
}

Sprite UnitFace(const UnitData& unit) { return Sprite::Find("UnitFace", unit.Face); }
Sprite UnitThumbnail(const UnitData& unit) { return Sprite::Find("UnitThumbnail", unit.Thumbnail); }
Sprite UnitIllustration(const UnitData& unit) { return Sprite::Find("Texture/Unit/Illust/" + unit.Illust); }
