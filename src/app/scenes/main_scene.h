// The start component of the lobby scene: it opens the lobby window, starts its music and saves the profile.
#pragma once

#include "app/scenes/scene_entry.h"
#include "engine/audio/sound_name.h"

class MainScene final : public SceneEntry {
public:
    void Fields(FieldVisitor& field) override { field("BGM", BGM); }

private:
    void OnReady() override;

    MusicName BGM;
};
