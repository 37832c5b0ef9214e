#include "ui/buttons/accordion_menu.h"

REGISTER_COMPONENT(AccordionMenu);

void AccordionMenu::Fields(FieldVisitor& field) {
    UIElement::Fields(field);
    field("Trs_Context", Trs_Context);
    field("Btn_Interact", Btn_Interact);
}

void AccordionMenu::Init() {
    Btn_Interact->onClick.Add(this, &AccordionMenu::OnClick_Btn_Interact);
    Trs_Context->SetActive(false);
}

void AccordionMenu::SetOpened(bool value) {
    if (_isOpened == value) return;
    Trs_Context->SetActive(value);
    _isOpened = value;
    onInteract.Raise(value);
}
