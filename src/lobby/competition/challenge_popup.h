// The daily challenge: a fixed row of levels, cleared in order, that starts again every day by the device's calendar.
// A window opened during the hot hours pays their higher rewards for as long as it stays open.
#pragma once

#include <vector>

#include "data/money_info.h"
#include "ui/windows/ui_element.h"

class Button;
class Label;

// One level's tile.
class ChallengeItem final : public Component {
public:
    void Fields(FieldVisitor& field) override;

    // `compIdx` counts from the next level to play: below 0 this one is cleared, above 0 locked.
    // The first `action` is kept for good.
    void SetData(const MoneyInfo& reward, int compIdx, bool isHotTime, Callback action);

private:
    Ref<Object> body;
    Ref<Object> imgBg, imgBgBallIcon;
    Ref<Label> lblReward;
    Ref<Object> imgCheck, imgNeedClear, imgDimm;
    Ref<Button> btnStart;
    MoneyInfo rewardInfo;
    int compIdx = 0;
    bool isHotTime = false;
    Callback clickAction;
};

class ChallengePopup final : public DismissibleWindow {
public:
    std::string path() const override { return "OutGame/Popup/ChallengePopup"; }
    void Init() override;
    void OnOpen() override { Setup(); }
    void OnRefresh() override;
    void Fields(FieldVisitor& field) override;

    void Setup();

private:
    void EnterLevel(int level) const;

    Ref<Object> pnlHottimeOn, pnlHottimeOff;
    Ref<Label> lblHotHours;
    Ref<Button> btnClose;
    std::vector<Ref<ChallengeItem>> items;
    Ref<Object> lblChallengeNotify;
    std::string openDate;  // by the game clock; its hour decides the hot time
    bool isHotTime = false;
};
