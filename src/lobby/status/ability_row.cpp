/*
 * Shows one slot's ability, or the disabled look for null, and leaves the handlers of the lock
 * buttons to other code.
 */
#include "lobby/status/ability_row.h"

#include "data/tables/unit_rows.h"
#include "engine/widgets/button.h"
#include "lobby/status/ability_line.h"
#include "lobby/units/unit_sprites.h"
#include "profile/user_unit_info.h"

REGISTER_COMPONENT(AbilityRow);

void AbilityRow::Fields(FieldVisitor& field) {
    field("btnLock", btnLock);
    field("btnUnlock", btnUnlock);
    field("imgGrade", imgGrade);
    field("lblDesc", lblDesc);
    field("imgDisable", imgDisable);
    field("percentFormat", percentFormat);
}

void AbilityRow::Show(const AbilitySlot* slot) {
    imgDisable->SetActive(!slot);
    // A locked slot shows `btnLock`, an unlocked one `btnUnlock`, and null neither.
    btnLock->Owner().SetActive(slot && slot->isLocked);
    btnUnlock->Owner().SetActive(slot && !slot->isLocked);
    // Null has no ability to read, so the earlier grade and text stay as they were.
    if (!slot) return;
    imgGrade->SetSprite(GradeBadge(slot->data().Grade));
    lblDesc->SetText(AbilityLine(slot->data(), percentFormat));
}
