/*
 * Dresses the portrait for one unit and hands the tap back to its owner. `SetData` replaces both
 * the pictures and the callback, so one instance serves all portraits of a reveal; hiding it is
 * left to the callback.
 */
#include "lobby/draw/gacha_unit_content.h"

#include "data/data_manager_qd.h"
#include "data/gstring.h"
#include "data/tables/unit_rows.h"
#include "engine/widgets/button.h"
#include "lobby/units/unit_sprites.h"

REGISTER_COMPONENT(GachaUnitContent);

namespace {

Sprite DrawSprite(const std::string& name) { return Sprite::Find("UI_Gacha", name); }

}  // namespace

void GachaUnitContent::Fields(FieldVisitor& field) {
    field("imgPositionBg", imgPositionBg);
    field("imgIllustShadow", imgIllustShadow);
    field("imgIllust", imgIllust);
    field("imgPosition", imgPosition);
    field("imgGrade", imgGrade);
    field("lblName", lblName);
    field("btnTouch", btnTouch);
}

void GachaUnitContent::OnCreate() { btnTouch->onClick.Set(this, &GachaUnitContent::Skip); }

void GachaUnitContent::SetData(int unitIdx, Callback onTap) {
    action = std::move(onTap);
    const UnitData& unit = DataManagerQD::GetTable<UnitData>().At(unitIdx);
    // Sprite names are built from the enum names, so a grade named S asks for "GachaImgGradeS".
    // Renaming an enum value means renaming its sprites.
    imgPositionBg->SetSprite(DrawSprite("GachaBgNewLine" + NameOf(unit.PositionType)));
    imgIllust->SetSprite(UnitIllustration(unit));
    imgIllustShadow->SetSprite(UnitIllustration(unit));
    imgPosition->SetSprite(DrawSprite("GachaImg" + NameOf(unit.PositionType)));
    imgGrade->SetSprite(DrawSprite("GachaImgGrade" + NameOf(unit.Grade)));
    lblName->SetText(GString::Get(unit.Name));
}

void GachaUnitContent::Skip() {
    // Because `Skip` is public, a call while the portrait is hidden must not run the last callback
    // again.
    if (btnTouch->Owner().ActiveInScene()) RunIfSet(action);
}
