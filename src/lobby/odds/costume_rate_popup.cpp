/*
 * Lists the costumes still to be won, each with the same share. OnRefresh turns them into finished
 * text lines, and the scroll rows then fetch their line by index from the window above them. The
 * lines must therefore be in place before the scroll area is given its count.
 */
#include "lobby/odds/costume_rate_popup.h"

#include "app/game_manager.h"
#include "data/gstring.h"
#include "data/tables/costume_rows.h"
#include "engine/widgets/button.h"
#include "lobby/odds/odds_table.h"
#include "profile/user_info.h"
#include "ui/list/scroll_area.h"

REGISTER_COMPONENT(CostumeRatePopup);
REGISTER_COMPONENT(CostumeRateItem);

void CostumeRatePopup::Fields(FieldVisitor& field) {
    field("objAllOwned", objAllOwned);
    field("scrollArea", scrollArea);
    field("btnClose", btnClose);
}

void CostumeRatePopup::Init() {
    btnClose->onClick.Add(this, &CostumeRatePopup::Close);
    OnRefresh();
}

void CostumeRatePopup::OnRefresh() {
    const auto lacking = GameManager::Instance().userInfo().GetCostumeOwnedList(eCostumeMainPartsType::Max, false);
    const int count = static_cast<int>(lacking.size());
    costumeList.clear();
    for (const CostumeData* costume : lacking) {
        // One part in count: with 8 costumes lacking, each line reads "12.5000%". An empty list
        // never gets here, so count is at least 1.
        costumeList.push_back({GString::Get(costume->Name), OddsText(1, count), costume->Icon});
    }

    scrollArea->SetScrollItemIndexCount(0, count);
    scrollArea->SetActive(0, true, true);
    objAllOwned->SetActive(costumeList.empty());
}

void CostumeRateItem::Fields(FieldVisitor& field) {
    field("imgIcon", imgIcon);
    field("lblName", lblName);
    field("lblRate", lblRate);
}

void CostumeRateItem::SetData(int index, const Options& optionList) {
    ScrollItem::SetData(index, optionList);
    // The row must sit beneath the popup in the scene, and its index must lie within the current
    // list.
    const CostumeRatePopup::Line& line = Owner().GetInParents<CostumeRatePopup>()->CostumeList().at(index);
    imgIcon->SetSprite(Sprite::Find("CostumeIcon", line.icon));
    lblName->SetText(line.name);
    lblRate->SetText(line.odds);
}
