// The one window that tells the player which goods were just credited, a row for each entry of a bundle.
// Its close action lets a caller chain the next window.
#pragma once

#include <vector>

#include "data/money_info.h"
#include "ui/windows/ui_element.h"

class Button;
class Label;
class MoneyInfoItem;

class MoneyInfoPopup : public DismissibleWindow {
public:
    // Opens the window and fills it.
    static void Show(const MoneyInfo& bundle, Callback onClose = {});
    static void Show(const MoneyList& list, Callback onClose = {});

    std::string path() const override { return "OutGame/Popup/MoneyInfoPopup/MoneyInfoPopup"; }
    void Init() override;
    void OnOpen() override;
    void OnClose() override;
    void Fields(FieldVisitor& field) override;

    // Rows beyond the bundle's entries keep what they showed.
    void SetMoneyInfo(const MoneyInfo& bundle, Callback onClose = {});
    // Only the list's first bundle.
    void SetMoneyInfo(const MoneyList& list, Callback onClose = {});

    // Turns towards the rotation of `front` and trails it at `dist`, in the direction `degBack` from its own.
    void UpdateTransform(const Object& front, float dist, float speed, float tick, float degBack);

private:
    Ref<MoneyInfoItem> originItem;
    Ref<Object> pnlItemGroup;
    std::vector<Ref<MoneyInfoItem>> itemList;
    Ref<Button> btnOk;
    Ref<Label> lblTap;
    Callback closeAction;
};
