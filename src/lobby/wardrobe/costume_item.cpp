/*
 * Draws one costume of the selected member and handles its tap. `SetData` turns the list's index
 * into a row of the lobby's current costume table, and `Setup` fills the widgets from it. A tap
 * first tries to change what the member wears; if that is refused, the purchase window opens and
 * its button leads to `Buy`. The cell stores only the costume's index and asks the lobby for the
 * member each time.
 */
#include "lobby/wardrobe/costume_item.h"

#include <algorithm>

#include "app/game_manager.h"
#include "data/data_manager_qd.h"
#include "data/gstring.h"
#include "engine/widgets/button.h"
#include "lobby/costume_shop/costume_buy_popup.h"
#include "lobby/main/main_lobby_ui.h"
#include "lobby/shop/shop_popup.h"
#include "profile/user_info.h"
#include "ui/windows/ui_manager.h"

REGISTER_COMPONENT(CostumeItem);

namespace {

UserInfo& Profile() { return GameManager::Instance().userInfo(); }

bool Holds(const std::vector<int>& set, int costumeIdx) { return std::ranges::count(set, costumeIdx) > 0; }

}  // namespace

void CostumeItem::Fields(FieldVisitor& field) {
    field("imgBaseBG", imgBaseBG);
    field("imgBaseCover", imgBaseCover);
    field("imgUse", imgUse);
    field("imgDisable", imgDisable);
    field("imgIcon", imgIcon);
    field("lblName", lblName);
    field("imgRayTargetList", imgRayTargetList);
    field("btnCostume", btnCostume);
}

// The cell must sit somewhere under the lobby's window, whose selection it reads.
UserUnitInfo* CostumeItem::unitInfo() const { return Owner().GetInParents<MainLobbyUI>()->unitInfo(); }

void CostumeItem::SetData(int index, const Options& optionList) {
    ScrollItem::SetData(index, optionList);
    const std::vector<const CostumeData*>& rows = Owner().GetInParents<MainLobbyUI>()->SelectedCostumeTable();
    UserUnitInfo* unit = unitInfo();
    // With no member selected, or an index past the last row, the cell is left as it was.
    if (unit && index < std::ssize(rows)) Setup(*rows[index], *unit);
}

void CostumeItem::Setup(const CostumeData& costume, UserUnitInfo& unit) {
    costumeIdx = costume.idx;
    Owner().SetName(costume.Key);
    btnCostume->onClick.Set(this, &CostumeItem::OnClick_btnItem);
    lblName->SetText(GString::Get(costume.Name));
    imgIcon->SetSprite(Sprite::Find("CostumeIcon", costume.Icon));

    const bool isOwned = Profile().GetCostumeOwned(costumeIdx);
    const bool isBaseCos = Holds(unit.cosBaseInfo().GetCostume_IdxList(), costumeIdx);
    imgUse->SetActive(Holds(unit.WornCostumes(), costumeIdx));
    imgBaseBG->SetActive(isBaseCos);
    imgBaseCover->SetActive(isBaseCos);
    // The button's image changes with the look of the cell, so the list needs two entries.
    btnCostume->image = imgRayTargetList.at(isBaseCos ? 1 : 0);
    // The member's own outfit is not dimmed even when the profile does not list it as owned.
    imgDisable->SetActive(!isOwned && !isBaseCos);
}

void CostumeItem::OnClick_btnItem() {
    UserUnitInfo* unit = unitInfo();
    if (!unit) return;
    // The last argument tells whether the costume is worn now, so one tap serves both ways.
    if (Profile().EquipCostume(unit->idx, costumeIdx, Holds(unit->WornCostumes(), costumeIdx))) {
        GameManager::Instance().Save();
        MainLobbyUI::RefreshIfOpen();
        return;
    }
    // The callback copies the index and does not hold the cell, so the purchase stays the same if
    // the list gives the cell another costume meanwhile.
    UIManager::Instance().Open<CostumeBuyPopup>()->SetData(costumeIdx, [costume = costumeIdx] { Buy(costume); });
}

void CostumeItem::Buy(int idx) {
    const CostumeData& costume = DataManagerQD::GetTable<CostumeData>().At(idx);
    if (!Profile().BuyCostume(idx, false)) {
        // The shop opens at the costume's own currency; anything other than gold leads to the gem
        // tab.
        ShopPopup::Show(costume.BuyMoneyType == eMoneyType::GOLD ? ShopPopup::kGoldTab : ShopPopup::kGemTab);
        return;
    }
    CostumeBuyPopup::Conclude(idx);
    MainLobbyUI::RefreshIfOpen();
}
