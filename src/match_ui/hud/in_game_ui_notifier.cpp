/*
 * Lights one label at a time and counts its seconds down frame by frame until it goes out.
 */
#include "match_ui/hud/in_game_ui_notifier.h"

#include "app/time.h"
#include "engine/widgets/label.h"

namespace InGame {

REGISTER_COMPONENT(InGameUI_Notifier);

void InGameUI_Notifier::Fields(FieldVisitor& field) { field("Label_Notifys", Label_Notifys); }

void InGameUI_Notifier::Notify_Text(std::string_view text, float seconds, int labelIndex) {
    // The old line may sit in another label, which would stay lit if just the new one were
    // touched.
    HideActive();
    _activer = Label_Notifys.at(labelIndex);
    _activer->SetText(text);
    _activer->Owner().SetActive(true);
    _lifeTime = seconds;
}

void InGameUI_Notifier::OnFrame() {
    if (!_activer) return;
    _lifeTime -= Time::deltaTime();
    if (_lifeTime <= 0) HideActive();
}

void InGameUI_Notifier::HideActive() {
    if (_activer) _activer->Owner().SetActive(false);
    _activer = nullptr;
}

}  // namespace InGame
