// The kinds of goods. The numbers are saved in profiles, so the gap at 8 stays. `Max` is the kind of an empty bundle.
#pragma once

#include "engine/core/enum_names.h"

NAMED_ENUM(eMoneyType, GOLD, GEM, TICKET, COSTUME, UNIT_PIECE, UNIT, CUSTUME_TICKET, ADSSHOP_RANDOM, STAMINA = 9,
           USERMATCH_ENERGY, USERMATCH_TICKET5, USERMATCH_TICKET7, USERMATCH_TICKET9, Max);
