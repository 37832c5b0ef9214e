#include "ui/buttons/toggle_pages.h"

#include "engine/widgets/toggle.h"

REGISTER_COMPONENT(TogglePages);

void TogglePages::OnCreate() {
    Get<Toggle>()->onChange.Add(this, &TogglePages::Show);
    Show(Get<Toggle>()->IsOn());
}

void TogglePages::Show(bool isOn) {
    for (Object* page : pages) page->SetActive(isOn);
}
