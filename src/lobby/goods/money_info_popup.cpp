/*
 * Lists the entries of one bundle as rows and reports when it is closed. `Show` opens the window
 * and then fills it through `SetMoneyInfo`; the forms that take a list use only its first bundle,
 * or an empty one if there is none.
 */
#include "lobby/goods/money_info_popup.h"

#include <algorithm>
#include <cmath>

#include "app/sound_manager.h"
#include "engine/widgets/button.h"
#include "lobby/goods/money_info_item.h"
#include "ui/windows/ui_manager.h"

REGISTER_COMPONENT(MoneyInfoPopup);

namespace {

constexpr float kFullTurn = 360;

MoneyInfo FirstBundle(const MoneyList& list) { return list.empty() ? MoneyInfo() : list.front(); }

}  // namespace

void MoneyInfoPopup::Show(const MoneyInfo& bundle, Callback onClose) {
    UIManager::Instance().Open<MoneyInfoPopup>()->SetMoneyInfo(bundle, std::move(onClose));
}

void MoneyInfoPopup::Show(const MoneyList& list, Callback onClose) { Show(FirstBundle(list), std::move(onClose)); }

void MoneyInfoPopup::Fields(FieldVisitor& field) {
    field("originItem", originItem);
    field("pnlItemGroup", pnlItemGroup);
    field("btnOk", btnOk);
    field("lblTap", lblTap);
}

void MoneyInfoPopup::Init() { btnOk->onClick.Add(this, &MoneyInfoPopup::Close); }

void MoneyInfoPopup::OnOpen() { SoundManager::Instance().PlaySFX("moneyinfo_open"); }

void MoneyInfoPopup::OnClose() {
    UIManager::Instance().Refresh();
    // Runs after the refresh, as the callback may open the next window, which
    // `GachaResultPopup::ShowReward` relies on.
    RunIfSet(closeAction);
}

void MoneyInfoPopup::SetMoneyInfo(const MoneyInfo& bundle, Callback onClose) {
    closeAction = std::move(onClose);
    const std::vector<MoneyEntry> entries = bundle.GetValueList();
    // Rows from an earlier call are filled again and only the shortfall is cloned: with two rows
    // and five entries, "Goods2" to "Goods4" are added.
    while (itemList.size() < entries.size()) {
        const Ref<Object> row = originItem->Owner().Clone(pnlItemGroup);
        row->SetName("Goods" + std::to_string(itemList.size()));
        row->SetActive(true);
        itemList.push_back(row->Get<MoneyInfoItem>());
    }
    for (size_t i = 0; i < entries.size(); ++i) itemList[i]->SetData(entries[i], true);
}

void MoneyInfoPopup::SetMoneyInfo(const MoneyList& list, Callback onClose) {
    SetMoneyInfo(FirstBundle(list), std::move(onClose));
}

void MoneyInfoPopup::UpdateTransform(const Object& front, float dist, float speed, float tick, float degBack) {
    const float own = Owner().WorldRotation();
    // The remainder lies within half a turn either way: from 350 to 10 degrees it gives 20, not
    // -340.
    const float shorterWay = std::remainder(front.WorldRotation() - own, kFullTurn);
    // The clamp prevents overshooting on a long tick. With speed 5 and tick 0.1, half of the 20
    // degrees is covered.
    const float angle = own + shorterWay * std::clamp(speed * tick, 0.0f, 1.0f);
    Owner().SetWorldRotation(angle);
    // Stands `dist` away from `front`, in the direction of the new angle turned by `degBack`.
    Owner().SetPosition(Affine::From(front.Position(), angle + degBack, Vec2{1}).Point({dist, 0}));
}
