// The pictures of the three kinds of league ticket, of which a widget shows one.
#pragma once

#include "engine/core/fields.h"
#include "engine/scene/object.h"

struct TicketImages {
    // As fields of the owner, under their usual names.
    void ListIn(FieldVisitor& field) {
        field("_imgTicket5vs5", of5);
        field("_imgTicket7vs7", of7);
        field("_imgTicket9vs9", of9);
    }

    void Show(int type) const {
        of5->SetActive(type == 5);
        of7->SetActive(type == 7);
        of9->SetActive(type == 9);
    }

    Ref<Object> of5, of7, of9;
};
