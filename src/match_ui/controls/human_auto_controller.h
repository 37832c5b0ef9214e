// On automatic control the user's player follows its behaviour tree, and the buttons only say when. A press raises a
// flag here; the next AI tick sees it, whether or not a task is waiting for it, and lowers it.
#pragma once

#include "engine/scene/component.h"

namespace InGame {

class Human_AutoController final : public Component {
public:
    void OnSliding() { isOnSliding = true; }
    void OnSpike() { isOnSpike = true; }
    void OnFloating() { isOnFloating = true; }
    void OnUnderServe() { isOnUnderServe = true; }
    void FlagReset() { isOnSliding = isOnSpike = isOnFloating = isOnUnderServe = false; }

    bool IsOnSliding() const { return isOnSliding; }
    bool IsOnSpike() const { return isOnSpike; }        // Also the hit of the jump serve.
    bool IsOnFloating() const { return isOnFloating; }  // Starts the jump serve.
    bool IsOnUnderServe() const { return isOnUnderServe; }

private:
    void OnFrame() override;

    bool isOnSliding = false;
    bool isOnSpike = false;
    bool isOnFloating = false;
    bool isOnUnderServe = false;
};

}  // namespace InGame
