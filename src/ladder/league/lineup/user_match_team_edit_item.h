// One row of the lineup window: the team that plays one round, with a slot for each position.
// It shows and fills the profile's lineup directly; choosing a unit by hand is left to the window.
#pragma once

#include <array>
#include <vector>

#include "data/enums/position_type.h"
#include "engine/audio/sound_name.h"
#include "engine/scene/component.h"

class Button;
class Canvas;
class FrameItem;
class KeyedAnimation;
class Label;

class UserMatchTeamEditItem final : public Component {
public:
    void Fields(FieldVisitor& field) override;

    void Setup(int roundMax);
    void Refresh();
    // Fills the empty slots with the strongest units that are in no team. False when a slot found none.
    bool Auto();
    void Select(ePositionType position) { onSelect.Raise(teamIdx, position); }
    // `Max` hides it.
    void Cursor(ePositionType position);
    // Lifts the row above the window's dim layer.
    void HighLight(bool on);
    int Power() const { return _power; }

    // The team's units by position. The lineup grows until it has this team.
    std::vector<int>& Slots() const;
    // `Max` when the team is full.
    ePositionType FirstEmptySlot() const;

    int teamIdx = 0;
    Event<int, ePositionType> onSelect;
    Event<> onAuto;

private:
    struct Slot {
        Ref<FrameItem> frame;
        Ref<Button> whenEmpty, whenFilled;
        Ref<KeyedAnimation> cursor;
    };

    bool FillEmptySlots();

    Ref<Label> _lblTeam, _lblTeamPower;
    std::array<Slot, kPositionCount> slots;
    Ref<Canvas> _canvas;
    Ref<Button> _btnAuto;
    SoundName _sfxSlotIn{"sound_portal"};
    SoundName _sfxTeamComplate{"04"};
    int _power = 0;
    int _roundMax = 0;
};
