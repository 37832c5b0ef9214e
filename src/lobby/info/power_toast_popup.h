// Shows for a moment what the team's power has become, and by how much it rose or fell.
#pragma once

#include "ui/popups/timed_window.h"

class Label;

class PowerToastPopup final : public TimedWindow {
public:
    std::string path() const override { return "OutGame/Popup/Common/PowerToastPopup"; }
    void Fields(FieldVisitor& field) override;

    void Setup(int power, int prevPower, float seconds, bool isTouchBlock);

private:
    Ref<Label> lblPower, lblRise, lblFall;
    Ref<Object> pnlRise, pnlFall;
};
