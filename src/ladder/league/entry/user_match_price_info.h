// What the player has of a league's entry resource: the ticket counter, and the panel that shows either that or the
// energy counter.
#pragma once

#include "engine/scene/component.h"
#include "ladder/league/entry/ticket_images.h"

class Button;
class Label;
class UserMatchEnergyInfo;

class UserMatchTicketInfo final : public Component {
public:
    void Fields(FieldVisitor& field) override;

    void Setup(int type);
    void Refresh();

private:
    TicketImages ticketImages;
    Ref<Label> _lblTicket;
    Ref<Button> _btnTicket;
    int _type = 0;
};

class UserMatchPriceInfo final : public Component {
public:
    void Fields(FieldVisitor& field) override;

    void Setup(int type);
    void Refresh();

private:
    Ref<UserMatchEnergyInfo> userMatchEnergyInfo;
    Ref<UserMatchTicketInfo> userMatchTicketInfo;
    int _type = 0;
};
