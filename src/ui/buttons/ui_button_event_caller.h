// Makes a click on its own object act as a click on another button.
#pragma once

#include "engine/widgets/button.h"

class UIButtonEventCaller final : public Component {
public:
    void Fields(FieldVisitor& field) override;

    void Invoke_SetCaller();
    void OnClick_This() { Btn_Origin->onClick.Raise(); }

    Ref<Button> Btn_Origin;
    Ref<Button> Btn_This;  // Found on the object, or added to it, when empty.

private:
    void OnStart() override;
};
