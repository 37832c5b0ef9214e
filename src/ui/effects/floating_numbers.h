// Numbers that are shown in the world: the damage of a hit and the count of a buff.
#pragma once

#include <string_view>

#include "engine/scene/component.h"

class Label;

// Shows a share as a whole percentage, and destroys its object two seconds later.
class Fx_DmgFont final : public Component {
public:
    static constexpr float kLifeSeconds = 2;

    void SetDmg(float damage) { Show("", damage); }
    void SetDmg_Big(float damage) { SetDmg(damage); }
    void SetDmg_AddTossPower(float bonus) { Show("+", bonus); }

    void Fields(FieldVisitor& field) override;

    Ref<Label> Tmp_Dmg;

private:
    void Show(std::string_view sign, float share);
};

class Fx_BuffSkill final : public Component {
public:
    void SetBuffCount(int count);

    void Fields(FieldVisitor& field) override;

private:
    void OnStart() override;

    Ref<Label> lblCount;  // The first label below when unset.
};
