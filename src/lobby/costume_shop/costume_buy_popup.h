// Offers one costume at its price, or for an advert once every ten minutes of the device's clock.
// The purchase itself is the opener's action.
#pragma once

#include "ui/windows/ui_element.h"

class Button;
class Label;
class MoneyInfoItem;

class CostumeBuyPopup final : public DismissibleWindow {
public:
    static constexpr int kAdvertSeconds = 600;

    // Announces a costume that was just bought or earned, saves, and tells the wardrobe.
    static void Conclude(int costumeIdx);

    std::string path() const override { return "OutGame/Popup/CostumeBuyPopup"; }
    void Init() override;
    void OnRefresh() override;
    void Fields(FieldVisitor& field) override;

    void SetData(int costume, Callback onBuy);

private:
    void OnStep() override;
    void Refresh_Advert();
    void Buy();
    void LeaveForShop(int tabIndex);

    Ref<MoneyInfoItem> moneyInfoItem;
    Ref<Label> lblDesc, lblPrice, lblGem, lblGold, lblCostumeAdTimer;
    Ref<Object> imgPriceGem, imgPriceGold, costumeAdTimerOff;
    Ref<Button> btnClose, btnBuy, btnGem, btnGold, btnAd;
    int costumeIdx = 0;
    Callback buyAction;
};
