// The shop, whose one tab sells gold for gems. Every window that finds the player short of either opens it.
#pragma once

#include <vector>

#include "ui/windows/ui_element.h"

class Button;
class Label;
class ShopGoldItem;
class Toggle;

class ShopPopup final : public DismissibleWindow {
public:
    static constexpr int kGemTab = 0;
    static constexpr int kGoldTab = 1;

    // Opens the window and calls `SetData`.
    static void Show(int tabIndex);

    std::string path() const override { return "OutGame/Popup/ShopPopup/ShopPopup"; }
    void Init() override;
    void OnRefresh() override;
    void OnClose() override;
    void Fields(FieldVisitor& field) override;

    // Any index but the gold tab's keeps the selected tab.
    void SetData(int tabIndex);

private:
    void Buy(int offer);

    Ref<Toggle> tabGold;
    Ref<Object> pnlGold;
    Ref<Label> lblGold, lblGem;
    Ref<Button> btnClose;
    std::vector<Ref<ShopGoldItem>> shopGoldItemList;
};
