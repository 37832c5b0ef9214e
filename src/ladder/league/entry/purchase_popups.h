// The two windows that sell one league entry for gems: a point of energy, or a ticket of one type.
// A player who is short of gems is sent to the shop.
#pragma once

#include "data/enums/money_type.h"
#include "ladder/league/entry/ticket_images.h"
#include "ui/windows/ui_element.h"

class Button;
class Label;

class EntryPurchasePopup : public UIElement {
public:
    void OnRefresh() override;
    void Fields(FieldVisitor& field) override;

protected:
    void Offer(int type);
    bool CanAfford() const;
    // Adds one to the profile's count of what is sold, and answers its kind.
    virtual eMoneyType GrantOne() = 0;

    Ref<Button> _btnBuy;
    int _type = 0;

private:
    void Buy();

    Ref<Label> _lblGem, _lblPrice;
    Ref<Button> btnClose;
    int price = 0;
};

class UserMatchEnergyPopup final : public EntryPurchasePopup {
public:
    static void Show();

    std::string path() const override { return "OutGame/UserMatch/UserMatchEnergyPopup"; }
    void Init() override;
    void OnRefresh() override;
    void BackkeyAction() override { Close(); }
    void Fields(FieldVisitor& field) override;

private:
    eMoneyType GrantOne() override;

    Ref<Label> _lblEnergy;
    Ref<Object> _objDisbale;
};

class UserMatchTicketPopup final : public EntryPurchasePopup {
public:
    // Opens the window and calls `Setup`.
    static void Show(int type);

    std::string path() const override { return "OutGame/UserMatch/UserMatchTicketPopup"; }
    void OnRefresh() override;
    void Fields(FieldVisitor& field) override;

    void Setup(int type);

private:
    eMoneyType GrantOne() override;

    TicketImages ticketImages, miniImages;
    Ref<Label> _lblTicket;
};
