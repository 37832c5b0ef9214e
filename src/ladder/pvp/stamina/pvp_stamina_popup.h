// Refills one point of a ladder's stamina, for an advert (a few times a day) or for gems.
#pragma once

#include <vector>

#include "app/second_ticker.h"
#include "ui/windows/ui_element.h"

class Button;
class Label;

class PvpStaminaPopup final : public DismissibleWindow {
public:
    // Opens the window for the pool of that ladder.
    static void Show(int teamCount);

    std::string path() const override { return "OutGame/Popup/PvpPopup/PvpStaminaPopup"; }
    void Init() override;
    void OnClose() override;
    void OnRefresh() override { Refresh(); }
    void Fields(FieldVisitor& field) override;

    void Refresh();

private:
    void OnFrame() override;
    void BuyWithAdvert();
    void BuyWithGems();

    Ref<Button> btnClose, btnStaminaAd, btnStaminaGem;
    Ref<Label> lblGem, lblStamina, lblStaminaAd1, lblStaminaAd2, lblStaminaGem;
    Ref<Object> pnlDisableAdMax, pnlDisableAd, pnlDisableGemMax;
    std::vector<Ref<Object>> imgStamina1List, imgStamina3List;
    SecondTicker refreshTime;
    int teamCount = 1;
};
