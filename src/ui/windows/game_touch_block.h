// The cover that swallows every touch while it is active, optionally with a dim layer, a busy mark and a tap action.
#pragma once

#include "engine/scene/component.h"

class Button;

class GameTouchBlock final : public Component {
public:
    void SetTouchBlock(bool isDimmed, bool isIndicator, Callback onTap);
    void Fields(FieldVisitor& field) override;

private:
    void OnCreate() override;

    Ref<Object> Obj_Dimmed;
    Ref<Object> Obj_Indicator;
    Ref<Button> Btn_BlockPanel;
    Callback blockAction;
};
