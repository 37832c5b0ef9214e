/*
 * Ties each wallet member to its saved key, so the keys must stay as they are.
 */
#include "profile/currency_data.h"

#include "engine/core/fields.h"

void CurrencyData::Fields(FieldVisitor& field) {
    field("iapTotal", iapTotal);
    field("package", package);
    field("gold", gold);
    field("gem", gem);
    field("totalSpendGold", totalSpendGold);
    field("totalSpendGem", totalSpendGem);
}
