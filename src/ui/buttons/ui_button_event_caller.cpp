#include "ui/buttons/ui_button_event_caller.h"

REGISTER_COMPONENT(UIButtonEventCaller);

void UIButtonEventCaller::Fields(FieldVisitor& field) {
    field.Optional("Btn_Origin", Btn_Origin);
    field.Optional("Btn_This", Btn_This);
}

void UIButtonEventCaller::Invoke_SetCaller() {
    if (!Btn_Origin) return;
    if (!Btn_This) Btn_This = Get<Button>();
    if (!Btn_This) {
        Btn_This = Owner().Add<Button>();
        Btn_This->image = Get<Image>();
        if (!Btn_This->image) return;
    }
    Btn_This->onClick.Add(this, &UIButtonEventCaller::OnClick_This);
}

void UIButtonEventCaller::OnStart() {
    constexpr float kDelay = 0.1f;
    After(Seconds(kDelay), [this] { Invoke_SetCaller(); });
}
