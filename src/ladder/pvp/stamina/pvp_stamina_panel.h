// The counter of one ladder's stamina, with the time to the next point. A tap on it opens the refill window.
#pragma once

#include "app/second_ticker.h"
#include "engine/scene/component.h"

class Button;
class Label;

class PvpStaminaPanel final : public Component {
public:
    void Fields(FieldVisitor& field) override;

    void Refresh();

    // The pool, set by the owning window.
    int teamCount = 1;

private:
    void OnCreate() override;
    void OnFrame() override;

    Ref<Button> btnOpen;
    Ref<Label> lblStamina, lblTime;
    Ref<Object> imgStamina1, imgStamina3, lblMax;
    SecondTicker refreshTime;
};
