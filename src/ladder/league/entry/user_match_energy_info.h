// The counter of league energy, with the time until the next point. A tap opens the window that sells one.
#pragma once

#include "engine/scene/component.h"

class Button;
class Label;

class UserMatchEnergyInfo final : public Component {
public:
    void Fields(FieldVisitor& field) override;

    void Setup();
    void Refresh();

private:
    void OnStep() override { Refresh(); }

    Ref<Label> _lblEnergy, _lblTimer;
    Ref<Object> _lblMax;
    Ref<Button> _btnEnergy;
};
