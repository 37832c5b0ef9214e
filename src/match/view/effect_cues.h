// What an effect does besides being seen, each time it is switched on.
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

class CameraJolt final : public Component {
public:
    void Fields(FieldVisitor& field) override;

    float strength = 0;  // World units.
    float seconds = 0;

private:
    void OnEnable() override;
};

}  // namespace InGame
