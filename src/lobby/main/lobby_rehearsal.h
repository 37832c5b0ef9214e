// Readies the windows that the lobby opens while the player does nothing, so that even their first opening only
// copies a built template and glyphs that are traced already. It waits for the lobby to settle, works a few
// milliseconds a frame, and dies with the lobby, so a match never pays for it.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/widgets/rehearsal.h"

class UIElement;

class LobbyRehearsal final : public Component {
public:
    // Without input or a window coming or going for this long, the lobby counts as idle.
    static constexpr float kQuietSeconds = 0.25f;
    static constexpr double kMillisecondsPerFrame = 3;

    // The windows that the lobby can open, those met most often first.
    static std::vector<std::string> WindowPaths();

private:
    void OnEnable() override;
    void OnLateFrame() override;

    bool IsBusy();

    Rehearsal rehearsal;
    std::vector<Ref<UIElement>> windowsSeen;
    float quietSeconds = 0;
};
