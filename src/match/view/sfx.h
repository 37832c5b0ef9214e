// Gives an effect a sound, which plays each time the effect is switched on.
#pragma once

#include "engine/audio/sound_name.h"
#include "engine/scene/component.h"

namespace InGame {

class SFX final : public Component {
public:
    void Fields(FieldVisitor& field) override { field("sfx", sfx); }

    SoundName sfx;

private:
    void OnEnable() override;
};

}  // namespace InGame
