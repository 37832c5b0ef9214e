// The small goods window that follows a draw and shows the gold that surplus pieces were exchanged for.
// Its OK button wakes late, so that taps meant for the reveal do not dismiss it unseen.
#pragma once

#include "lobby/goods/money_info_popup.h"

class GachaMoneyPopup final : public MoneyInfoPopup {
public:
    std::string path() const override { return "OutGame/Popup/GachaPopup/GachaMoneyPopup"; }
    void Init() override;
};
