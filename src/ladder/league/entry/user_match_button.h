// The lineup window's entry button. It shows what the entry costs, checks the cost, the lineup and the network, and
// opens the series hub, which takes the cost through `Purchase` once an opponent is found.
#pragma once

#include "engine/audio/sound_name.h"
#include "engine/scene/component.h"
#include "ladder/league/entry/ticket_images.h"

class Button;

// What an entry would be paid with.
enum class EntryPayment { CannotPay = -1, Free = 0, Energy = 1, Ticket = 2 };

class UserMatchButton final : public Component {
public:
    void Fields(FieldVisitor& field) override;

    void Setup(int type);
    EntryPayment AblePrice() const;
    // The free entry returns at midnight UTC.
    static EntryPayment AblePrice3vs3();
    // When the entry cannot be paid it opens the window that sells what is missing. The caller saves.
    bool Purchase(bool isCheck);

private:
    void Enter();

    Ref<Object> _objFree, _objEnergy, _objTicket;
    TicketImages ticketImages;
    Ref<Button> _btnMatch;
    SoundName _sfxError{"combo_item"};
    int _type = 0;
};
