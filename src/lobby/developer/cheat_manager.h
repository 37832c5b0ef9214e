// The developer's shortcuts: switches that let other rules be bypassed for the rest of the run,
// and one-shot changes to the profile. Nothing here saves.
#pragma once

#include "app/manager.h"

class CheatManager final : public Manager<CheatManager> {
public:
    // Takes `isCheatPopupOn` from the settings.
    void Init();

    void AddGold(int value);
    void AddGem(int value);
    void OwnUnitAndPiece();
    void OwnUnitSSS();
    void OwnCostume();
    void ClearAllStage();
    void ClearMission();

    bool UnlocksStages() const { return stageFree_Passive || stageClear_Passive; }

    bool isCheatPopupOn = false;      // the lobby shows the cheat button
    bool attendance_Passive = false;  // attendance needs no new day
    bool stageFree_Passive = false;   // locked stages can be entered
    bool stageClear_Passive = false;  // entering a stage clears it
    bool unitFree_Passive = false;    // locked units and missing pieces are handed out
};
