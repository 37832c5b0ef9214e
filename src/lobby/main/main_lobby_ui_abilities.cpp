// The lower part of the lobby's status panel: the three abilities, their locks and the re-roll.
#include <algorithm>

#include "data/gstring.h"
#include "data/tables/unit_rows.h"
#include "engine/core/text_format.h"
#include "engine/widgets/button.h"
#include "lobby/main/main_lobby_ui.h"
#include "lobby/status/ability_row.h"
#include "profile/user_info.h"
#include "ui/popups/popup_util.h"

namespace {

// Locked slots are passed over because a re-roll is only a risk to the open ones. A grade of
// exactly A does not count, and a unit without abilities gives false, so its first roll starts
// without a question.
bool RisksTopAbility(const UserUnitInfo& unit) {
    return std::ranges::any_of(unit.ability,
                               [](const AbilitySlot& slot) { return !slot.isLocked && slot.data().Grade > eGrade::A; });
}

}  // namespace

void MainLobbyUI::AbilityFields(FieldVisitor& field) {
    field("abilityRows", abilityRows);
    field("btnAbilityReset", btnAbilityReset);
    field("lblAbilityReset", lblAbilityReset);
    field("imgAbilityResetMoney", imgAbilityResetMoney);
    field("imgAbilityResetDisable", imgAbilityResetDisable);
    field("reddotAbilityReset", reddotAbilityReset);
}

void MainLobbyUI::Setup_Abilities() {
    for (int slot = 0; slot < std::ssize(abilityRows); ++slot) {
        // Both buttons of a row run the same toggle, since the handler flips whatever state the
        // slot has. The slot number is captured by value, so each handler keeps its own.
        for (Button* button : {abilityRows[slot]->btnLock, abilityRows[slot]->btnUnlock}) {
            button->onClick.Add(this, [this, slot] { ToggleAbilityLock(slot); });
        }
    }
    btnAbilityReset->onClick.Add(this, &MainLobbyUI::OnClick_AbilityReset);
}

void MainLobbyUI::Refresh_Abilities(const UserUnitInfo& unit) {
    for (size_t slot = 0; slot < abilityRows.size(); ++slot) {
        // A unit may have fewer abilities than there are rows. With three rows and one ability,
        // row 0 gets the slot and rows 1 and 2 get null.
        abilityRows[slot]->Show(slot < unit.ability.size() ? &unit.ability[slot] : nullptr);
    }
    reddotAbilityReset->SetActive(unit.ability.empty());

    // Compared with the number of rows, not of abilities, so two locked abilities on three rows
    // still leave something to roll.
    const bool isAllLocked = std::ranges::count(unit.ability, true, &AbilitySlot::isLocked) == std::ssize(abilityRows);
    imgAbilityResetDisable->SetActive(isAllLocked);
    const std::optional<MoneyInfo> price = userInfo().GetAbilityResetPrice(unit.idx);
    if (isAllLocked || !price) return;
    // With true the call only answers whether a re-roll is possible; the click handler passes
    // false to carry it out.
    btnAbilityReset->SetInteractable(userInfo().ResetAbility(unit.idx, true));
    lblAbilityReset->SetText(FormatNumber(price->GetMoneyValue(), "N0"));
    const bool costsGems = price->GetMoneyType() == eMoneyType::GEM;
    imgAbilityResetMoney->SetSprite(Sprite::Find("UI_Common", costsGems ? "IconGem" : "IconCoin"));
}

void MainLobbyUI::ToggleAbilityLock(int slot) {
    UserUnitInfo* unit = unitInfo();
    // A row without an ability still has its buttons, so the index is checked before it is used.
    if (!unit || slot >= std::ssize(unit->ability)) return;
    unit->ability[slot].isLocked = !unit->ability[slot].isLocked;
    SaveAndRefresh();
}

void MainLobbyUI::OnClick_AbilityReset() {
    const UserUnitInfo* unit = unitInfo();
    if (!unit) return;
    // The popup may run this after the function has returned, so it carries the unit's idx and not
    // the pointer.
    const auto roll = [lobby = Ref(this), idx = unit->idx] {
        userInfo().ResetAbility(idx, false);
        lobby->SaveAndRefresh();
    };
    if (RisksTopAbility(*unit)) {
        PopupUtil::Ask(GString::Get("UI_AbilityAlert"), roll);
    } else {
        roll();
    }
}
