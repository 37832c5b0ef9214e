// Tells the player beforehand how a league type is played and what winning or losing it pays.
#pragma once

#include "engine/scene/component.h"

class Label;

class UserMatchRewardInfo final : public Component {
public:
    void Fields(FieldVisitor& field) override;

    void Setup(int type);

private:
    Ref<Label> _lblRewardWinGem, _lblrRwardWinGold, _lblRewardLoseGold, _lblExplain;
};
