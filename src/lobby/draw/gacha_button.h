// One offer of the draw window: how many draws, at what price, and for a daily offer how long until it returns.
#pragma once

#include <string_view>

#include "engine/core/date_time.h"
#include "engine/scene/component.h"

class Button;
class Label;

class GachaButton final : public Component {
public:
    void Fields(FieldVisitor& field) override;

    void SetOffer(int count, std::string_view price);
    // A button that is not available is greyed and shows its price in red.
    void SetAvailable(bool isAvailable);
    // The timer shows only while time is left.
    void SetCoolDown(TimeSpan remaining);

    Ref<Button> btnDraw;

private:
    Ref<Label> lblCount, lblPrice, lblTimer;
};
