/*
 * Fills the shared message box and passes on its answer. `Init` wires the buttons once, and a
 * click reads the stored action at that moment, so `SetData` can replace the message without
 * wiring again. Both yes buttons share one action, while the close button and the back key go
 * through `BackkeyAction`.
 */
#include "ui/popups/common_popup.h"

#include "data/gstring.h"
#include "engine/widgets/button.h"

REGISTER_COMPONENT(CommonPopup);

namespace {

void SetCaption(Label& label, const std::string& caption, std::string_view usualKey) {
    label.SetText(caption.empty() ? GString::Get(usualKey) : caption);
}

}  // namespace

void CommonPopup::Fields(FieldVisitor& field) {
    field("btnClose", btnClose);
    field("lblTitle", lblTitle);
    field("lblDesc", lblDesc);
    field("btnYes", btnYes);
    field("btnLongYes", btnLongYes);
    field("btnNo", btnNo);
    field("lblYes", lblYes);
    field("lblLongYes", lblLongYes);
    field("lblNo", lblNo);
}

void CommonPopup::Init() {
    btnYes->onClick.Add(this, [this] { Answer(_yesAction); });
    btnLongYes->onClick.Add(this, [this] { Answer(_yesAction); });
    btnNo->onClick.Add(this, [this] { Answer(_noAction); });
    btnClose->onClick.Add(this, &CommonPopup::BackkeyAction);
}

void CommonPopup::BackkeyAction() {
    // With the flag off, the back key does nothing and `SetData` hides the close button, so one of
    // the answer buttons must be used.
    if (_isBackkeyAction) Answer(_noAction);
}

void CommonPopup::SetData(CommonPopupData data) {
    _isBackkeyAction = data.isBackkeyAction;
    lblTitle->SetText(data.title);
    lblDesc->SetText(data.message);
    _yesAction = std::move(data.onYes);
    _noAction = std::move(data.onNo);
    btnClose->Owner().SetActive(_isBackkeyAction);

    const bool asks = data.type == eCommonPopupType::COMMON;
    // For any other type the texts and actions are already replaced, but the answer buttons stay
    // as they were.
    if (!asks && data.type != eCommonPopupType::CONFIRM) return;
    btnYes->Owner().SetActive(asks);
    btnNo->Owner().SetActive(asks);
    btnLongYes->Owner().SetActive(!asks);
    if (asks) {
        SetCaption(*lblYes, data.yesCaption, "UI_MessagePopup_YES");
        SetCaption(*lblNo, data.noCaption, "UI_MessagePopup_NO");
    } else {
        // The single wide button takes its caption from `yesCaption`; `noCaption` is ignored here.
        SetCaption(*lblLongYes, data.yesCaption, "UI_MessagePopup_OK");
    }
}

// By value: the action may fill the box with another message.
void CommonPopup::Answer(Callback action) {
    RunIfSet(std::move(action));
    Close();
}
