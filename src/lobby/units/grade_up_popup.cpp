/*
 * Shows one unit with its next grade, the player's gold and gems, and shortcuts to the shop.
 * `Setup` stores the index, binds the buttons and sets the illustration, then hands over to
 * `OnRefresh`, which redraws what can change. The offer itself is drawn by the `GradeUpBlock` that
 * the window holds.
 */
#include "lobby/units/grade_up_popup.h"

#include "app/game_manager.h"
#include "engine/core/text_format.h"
#include "engine/widgets/button.h"
#include "lobby/shop/shop_popup.h"
#include "lobby/units/grade_up_block.h"
#include "lobby/units/unit_sprites.h"
#include "profile/user_info.h"

REGISTER_COMPONENT(GradeUpPopup);

void GradeUpPopup::Fields(FieldVisitor& field) {
    field("imgIllust", imgIllust);
    field("imgFace", imgFace);
    field("lblName", lblName);
    field("lblGold", lblGold);
    field("lblGem", lblGem);
    field("btnClose", btnClose);
    field("btnGold", btnGold);
    field("btnGem", btnGem);
    field("gradeUp", gradeUp);
    field("positionMarks", positionMarks);
    field("interactObjs", interactObjs);
    field("visualObjs", visualObjs);
}

void GradeUpPopup::Setup(int idx) {
    unitIdx = idx;
    // The block leaves its button unbound, so the window that holds it supplies the press.
    gradeUp->btnGradeUp->onClick.Set(this, &GradeUpPopup::OnClick_BtnGradeUp);
    btnClose->onClick.Set(this, &GradeUpPopup::Close);
    btnGold->onClick.Set(this, [] { ShopPopup::Show(ShopPopup::kGoldTab); });
    btnGem->onClick.Set(this, [] { ShopPopup::Show(ShopPopup::kGemTab); });
    imgIllust->SetSprite(UnitIllustration(GameManager::Instance().userInfo().GetUnitInfo(idx)->unitData()));
    OnRefresh();
}

void GradeUpPopup::OnRefresh() {
    UserInfo& profile = GameManager::Instance().userInfo();
    const UserUnitInfo* unit = profile.GetUnitInfo(unitIdx);
    // Without a record the window keeps what it last drew.
    if (!unit) return;

    imgFace->SetSprite(UnitThumbnail(unit->unitData()));
    gradeUp->Show(*unit);
    lblGold->SetText(FormatNumber(profile.GetGold(), "N0"));
    lblGem->SetText(FormatNumber(profile.GetGem(), "N0"));
    for (const ePositionType position : MembersOf<ePositionType>()) {
        // Indexed by the enum's number, so the list needs an entry for every position.
        positionMarks.at(ToInt(position))->SetActive(position == unit->positionType());
    }
    lblName->SetText(unit->name());
    for (Object* object : visualObjs) object->SetActive(isVisualMode);
    for (Object* object : interactObjs) object->SetActive(!isVisualMode);
}

void GradeUpPopup::OnClick_BtnGradeUp() {
    // Granted pieces open no result window whose closing would redraw this one, so the callback
    // does it.
    GradeUpBlock::GradeUp(unitIdx, [this] { OnRefresh(); });
}
