// The actions that a player is playing, each with its parameters. Their order matters, because of several actions
// that move the player the last one wins: a new action takes the place that was vacated last, or else goes to the end.
#pragma once

#include <array>
#include <span>

#include "match/player/human_action.h"

namespace InGame {

class PlayingActions {
public:
    bool Contains(eHumanAction action) const { return keys.Contains(action); }
    bool ContainsAny(ActionSet actions) const { return keys.ContainsAny(actions); }
    ActionSet Keys() const { return keys; }
    int Count() const { return keys.Count(); }
    bool Empty() const { return keys.Empty(); }

    // Null for an action that is not playing.
    ActionParams* Find(eHumanAction action) { return Contains(action) ? &params[ToInt(action)] : nullptr; }
    const ActionParams* Find(eHumanAction action) const { return Contains(action) ? &params[ToInt(action)] : nullptr; }

    // 0 or false when the action is not playing or lacks the parameter.
    float Number(eHumanAction action, eActionParam key) const {
        return Contains(action) ? params[ToInt(action)].Number(key) : 0;
    }
    bool Flag(eHumanAction action, eActionParam key) const { return Number(action, key) != 0; }

    // The playing actions in their order, with `Max` in the vacated places.
    std::span<const eHumanAction> Slots() const { return std::span(slots).first(slotCount); }

    // An action that plays already keeps its place and gets the new parameters.
    void Set(eHumanAction action, const ActionParams& value);
    void Remove(eHumanAction action);
    void Clear();

private:
    ActionSet keys;
    std::array<ActionParams, kHumanActionCount> params;
    std::array<eHumanAction, kHumanActionCount> slots{};
    std::array<int, kHumanActionCount> vacated{};
    int slotCount = 0;
    int vacatedCount = 0;
};

}  // namespace InGame
