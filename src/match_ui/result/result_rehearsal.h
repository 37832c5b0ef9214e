// Readies the result window while the last score banner shows: the match is decided and nothing is played, so a few
// milliseconds a frame build its template and trace its letters, and its pictures start loading, so that the window
// opens as quickly as it does later.
#pragma once

#include "engine/scene/component.h"
#include "engine/widgets/rehearsal.h"

namespace InGame {

class ResultRehearsal final : public Component {
public:
    static constexpr double kMillisecondsPerFrame = 3;
    static constexpr float kReadAheadSeconds = 1;

private:
    void OnEnable() override;
    void OnLateFrame() override;

    Rehearsal rehearsal;
};

}  // namespace InGame
