// The base of the start components of the title, the lobby and the match scenes. It runs the shared start-up, binds
// the scene's root canvas and then lets the scene set itself up.
#pragma once

#include "engine/scene/component.h"

class SceneEntry : public Component {
protected:
    // Start-up is complete and windows can be opened.
    virtual void OnReady() = 0;

private:
    void OnStart() final;
};
