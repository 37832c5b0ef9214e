// Offers a lost three-team series again for gems, until a countdown runs out. Price and reward rise with every retry
// in a row. The back key does nothing here.
#pragma once

#include "ui/windows/ui_element.h"

class Button;
class Label;

class PvpRevengePopup final : public UIElement {
public:
    std::string path() const override { return "OutGame/Popup/PvpPopup/RevengePopup"; }
    void OnRefresh() override { Refresh(); }
    void Fields(FieldVisitor& field) override;

    // Starts the offer for the series in the game manager. `onDeclined` runs unless the retry is bought.
    void Setup(Callback onDeclined);
    void Refresh();
    void Retry();

private:
    Routine CoCounter(int countMax, Callback onTimeOver);
    void ShowCount(int count);
    void Exit();
    void TimeOver();
    void StartNewSeries();

    Ref<Label> LblCounter;
    Ref<Button> BtnExit, BtnRetry;
    Ref<Label> LblRewardGemAmount, LblRewardGoldAmount, LblRetryAmount, LblGem;
    Callback onExit;
    bool isSetup = false;
    int rewardGemAmount = 0;
    int rewardGoldAmount = 0;
    int retryPrice = 0;
    RoutineHandle coTimer;
};
