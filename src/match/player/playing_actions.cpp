/*
 * Keeps the key set, the parameters and the ordered slots in step, with vacated places held on a
 * stack.
 */
#include "match/player/playing_actions.h"

#include <algorithm>

namespace InGame {

void PlayingActions::Set(eHumanAction action, const ActionParams& value) {
    params[ToInt(action)] = value;
    if (Contains(action)) return;
    keys.Add(action);
    // If slots 0 to 2 are full and slot 1 and then slot 0 are vacated, the next action takes 0 and
    // the one after it 1.
    slots[vacatedCount > 0 ? vacated[--vacatedCount] : slotCount++] = action;
}

void PlayingActions::Remove(eHumanAction action) {
    if (!Contains(action)) return;
    keys.Remove(action);
    const auto slot = std::ranges::find(slots, action);
    *slot = eHumanAction::Max;
    vacated[vacatedCount++] = static_cast<int>(slot - slots.begin());
}

void PlayingActions::Clear() {
    keys = {};
    slotCount = 0;
    vacatedCount = 0;
}

}  // namespace InGame
