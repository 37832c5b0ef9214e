// Explains the spike before each of the first stages. The match waits for it, and only its button closes it.
#pragma once

#include "ui/windows/ui_element.h"

class Button;

namespace InGame {

class SpikeGuidePopup final : public UIElement {
public:
    std::string path() const override { return "InGame/SpikeGuidePopup"; }
    void Init() override;
    void Fields(FieldVisitor& field) override;

private:
    Ref<Button> btnClose;
};

}  // namespace InGame
