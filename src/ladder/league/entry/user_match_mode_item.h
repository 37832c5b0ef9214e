// The competition hub's tile for one league type. It stays covered until the remote values say that the type is open,
// and while the player's room grade is too low; otherwise it leads to the lineup window.
#pragma once

#include "engine/audio/sound_name.h"
#include "engine/scene/component.h"

class Button;
class Label;

class UserMatchModeItem final : public Component {
public:
    void Fields(FieldVisitor& field) override;

    // The tile calls it again by itself once the remote values are there; after that it does nothing.
    void Setup();

    int type = 3;

private:
    void OnFrame() override;
    void Cover(Label& reason);
    void Open();

    Ref<Label> lblTitle, lblWinGem, lblCondition, lblLock;
    Ref<Object> objLock;
    Ref<Button> btnThis;
    SoundName _sfxError{"combo_item"};
    bool _isDirty = true;
    bool needsUpdate = false;
};
