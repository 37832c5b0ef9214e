/*
 * Leads the player through a choice in two steps, with type as the only state. NONE offers load
 * and save; picking one moves on to its confirming button, which runs the opener's callback and
 * closes. OnRefresh derives the buttons and the text from type, so a change of step goes through
 * ShowStep, which does both.
 */
#include "lobby/account/preferences_save_popup.h"

#include "data/gstring.h"
#include "engine/widgets/button.h"

REGISTER_COMPONENT(PreferencesSavePopup);

void PreferencesSavePopup::Fields(FieldVisitor& field) {
    field("lblDesc", lblDesc);
    field("btnLoad", btnLoad);
    field("btnSave", btnSave);
    field("btnLoad2", btnLoad2);
    field("btnSave2", btnSave2);
    field("btnCancle", btnCancle);
}

void PreferencesSavePopup::OnOpen() {
    btnLoad->onClick.Add(this, [this] { ShowStep(PopupType::LOAD); });
    btnSave->onClick.Add(this, [this] { ShowStep(PopupType::SAVE); });
    // The callback is read at the tap, so the opener may set it after OnOpen.
    btnLoad2->onClick.Add(this, [this] { Answer(onClick_Load); });
    btnSave2->onClick.Add(this, [this] { Answer(onClick_Save); });
    btnCancle->onClick.Add(this, &PreferencesSavePopup::Cancel);
}

void PreferencesSavePopup::OnRefresh() {
    const bool isChoosing = type == PopupType::NONE;
    btnLoad->Owner().SetActive(isChoosing);
    btnSave->Owner().SetActive(isChoosing);
    btnLoad2->Owner().SetActive(type == PopupType::LOAD);
    btnSave2->Owner().SetActive(type == PopupType::SAVE);

    const std::string time = "\n\n" + strServerTime;
    lblDesc->SetText(isChoosing ? GString::Get("UI_Choose_Login") + time + "\n\n" + GString::Get("UI_Choose_Login2")
                                : GString::Get("UI_Choose_Login3") + time);
}

void PreferencesSavePopup::ShowStep(PopupType step) {
    type = step;
    OnRefresh();
}

void PreferencesSavePopup::Answer(const Callback& action) {
    // Runs before Close, while the window that owns the callback is certain to exist.
    RunIfSet(action);
    Close();
}

void PreferencesSavePopup::Cancel() {
    // On a confirming step this goes back to the choice; only on the first step does it answer and
    // close.
    if (type == PopupType::NONE) {
        Answer(onClick_Cancle);
    } else {
        ShowStep(PopupType::NONE);
    }
}
