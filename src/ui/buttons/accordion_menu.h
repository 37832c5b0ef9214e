// A button that shows and hides a block of content, and reports each change.
#pragma once

#include "engine/widgets/button.h"
#include "ui/windows/ui_element.h"

class AccordionMenu : public UIElement {
public:
    void Fields(FieldVisitor& field) override;
    void Init() override;

    bool IsOpened() const { return _isOpened; }
    void Open() { SetOpened(true); }
    void Close() { SetOpened(false); }
    void OnClick_Btn_Interact() { SetOpened(!_isOpened); }

    Ref<Object> Trs_Context;
    Ref<Button> Btn_Interact;
    Event<bool> onInteract;

private:
    void SetOpened(bool value);

    bool _isOpened = false;
};
