/*
 * Each opening shows the version and holds the start button back for a moment. The button then
 * chooses automatic control and loads the tutorial.
 */
#include "ui/popups/title_menu.h"

#include "app/game_manager.h"
#include "app/version.h"
#include "engine/widgets/button.h"

REGISTER_COMPONENT(TitleMenu);

namespace {
constexpr float kButtonDelaySeconds = 1;
}

void TitleMenu::Fields(FieldVisitor& field) {
    field("lblVersion", lblVersion);
    field("Btn_OK", Btn_OK);
}

void TitleMenu::Init() { Btn_OK->onClick.Add(this, &TitleMenu::OnClick_Btn_OK); }

void TitleMenu::SetWindow() {
    lblVersion->SetText(fmt::format("v{}", kAppVersion));
    // Hidden first, as the button may still be showing from an earlier opening.
    ShowButton(false);
    After(Seconds(kButtonDelaySeconds), [this] { Invoke_BtnActivate(); });
}

void TitleMenu::ShowButton(bool isShown) {
    Btn_OK->Owner().SetActive(isShown);
    Btn_OK->SetEnabled(isShown);
}

void TitleMenu::OnClick_Btn_OK() {
    GameManager& manager = GameManager::Instance();
    // Set before the load, so the new scene can already read it.
    manager.localInfo.SetControll(LocalInfo::kControllAuto);
    manager.SceneLoad(eLoadingType::TITLE_TO_INGAME, {eInGameType::TUTORIAL_AUTO});
}
