/*
 * Switches the parts of the cover on or off per request and passes taps on its panel to the latest
 * callback.
 */
#include "ui/windows/game_touch_block.h"

#include "engine/widgets/button.h"

REGISTER_COMPONENT(GameTouchBlock);

void GameTouchBlock::Fields(FieldVisitor& field) {
    field("Obj_Dimmed", Obj_Dimmed);
    field("Obj_Indicator", Obj_Indicator);
    field("Btn_BlockPanel", Btn_BlockPanel);
}

void GameTouchBlock::OnCreate() {
    Btn_BlockPanel->onClick.Add(this, [this] { RunIfSet(blockAction); });
}

void GameTouchBlock::SetTouchBlock(bool isDimmed, bool isIndicator, Callback onTap) {
    Obj_Dimmed->SetActive(isDimmed);
    Obj_Indicator->SetActive(isIndicator);
    blockAction = std::move(onTap);
    // Each call replaces the earlier action, so a call without one clears it and also turns the
    // button's object off.
    Btn_BlockPanel->Owner().SetActive(blockAction != nullptr);
}
