// Reveals what a draw gave: the cards are dealt face down and turned over one by one, with a portrait for each new or
// rare unit, and the gold of surplus pieces comes last. A window serves one result; a retry replaces it.
#pragma once

#include <optional>
#include <vector>

#include "data/enums/gacha_type.h"
#include "data/money_info.h"
#include "ui/windows/ui_element.h"

class Button;
class GachaItem;
class GachaUnitContent;
class GridLayout;
class Label;
struct Reward;

// Only a draw bought with gems can be repeated, and has a kind and a count.
struct DrawOptions {
    bool isAutoSkip = false;
    bool isRetry = false;
    eGachaType gachaType = eGachaType::NORMAL;
    int gachaCount = 0;
};

class GachaResultPopup final : public UIElement {
public:
    // Opens the window and calls `SetData`.
    static void Show(const MoneyList& granted, const DrawOptions& options = {});
    // Opens the goods window on a granted reward, and after it this one if the reward held tickets.
    static void ShowReward(const Reward& reward);
    // Pays for a draw, saves, and answers what it granted. When gems are short it opens the shop instead.
    static std::optional<MoneyList> BuyDraw(eGachaType type, int count);

    std::string path() const override { return "OutGame/Popup/GachaPopup/GachaResultPopup"; }
    void Init() override;
    void OnRefresh() override;
    void OnClose() override;
    void Fields(FieldVisitor& field) override;

    // Starts the reveal.
    void SetData(const MoneyList& granted, const DrawOptions& drawOptions);

private:
    void LayOutCards();
    void ShowButtons(bool isShown);
    void EnableButtons(bool isEnabled);

    Routine Reveal(MoneyList picks);
    void Deal(const MoneyInfo& pick, const Object& card);
    void Present(int unitIdx);
    Routine OnGoldPopup();

    void ToggleAutoSkip();
    void Retry();

    // In milliseconds.
    int aniDelay_1 = 50;    // between the cards dealt
    int aniDelay_2 = 800;   // after the last of them
    int aniDelay_3 = 100;   // before a plain card is turned
    int aniDelay_4 = 500;   // before a portrait
    int aniDelay_5 = 1000;  // before the gold window

    Ref<Object> imgBgNormal, imgBgSpecial, pnlResult, pnlEffect, effect_N, effect_A, effect_S, imgAutoSkip;
    Ref<GridLayout> grid;
    std::vector<Ref<GachaItem>> gachaItemList;
    Ref<GachaUnitContent> gachaUnitContent;
    Ref<Label> lblGem, lblRetryPrice;
    Ref<Button> btnGem, btnOk, btnRetry, btnAutoSkip;

    MoneyList moneyInfoList;
    MoneyInfo goldInfo;
    DrawOptions options;
    bool isAnimationPlay = false;
};
