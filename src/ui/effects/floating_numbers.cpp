/*
 * Writes numbers into labels: a damage number also schedules the end of its object, and a buff
 * count above zero gets a punch.
 */
#include "ui/effects/floating_numbers.h"

#include "engine/widgets/label.h"
#include "ui/tweens/punch_tweens.h"

REGISTER_COMPONENT(Fx_DmgFont);
REGISTER_COMPONENT(Fx_BuffSkill);

void Fx_DmgFont::Fields(FieldVisitor& field) { field("Tmp_Dmg", Tmp_Dmg); }

void Fx_DmgFont::Show(std::string_view sign, float share) {
    // The cast drops the fraction: 0.256 is shown as 25.
    Tmp_Dmg->SetText(fmt::format("{}{}", sign, static_cast<int>(share * 100)));
    After(Seconds(kLifeSeconds), [this] { Owner().Destroy(); });
}

void Fx_BuffSkill::Fields(FieldVisitor& field) { field.Optional("lblCount", lblCount); }

void Fx_BuffSkill::OnStart() {
    // A label that was assigned is kept.
    if (!lblCount) lblCount = Owner().GetInChildren<Label>();
}

void Fx_BuffSkill::SetBuffCount(int count) {
    lblCount->SetText(std::to_string(count));
    if (count > 0) lblCount->Owner().Add<TweenRectScale_Emphasis>();
}
