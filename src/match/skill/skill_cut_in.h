// The band that shows who strikes a skill shot. It is part of each casting effect, whose own animation slides it across
// the screen; this puts the striker's illustration and name on it and keeps them clear of the ball.
#pragma once

#include "engine/scene/component.h"

class Image;
class Label;

namespace InGame {

class SkillCutIn final : public Component {
public:
    void Fields(FieldVisitor& field) override;

private:
    void OnEnable() override;
    // The effect is put at the ball, while its canvas belongs in the middle of the screen.
    void OnLateFrame() override { Owner().SetPosition({}); }

    Ref<Image> imgIllust;
    Ref<Label> lblName;
};

}  // namespace InGame
