// The banner after each point. It slides in over the hidden HUD, says why the point was scored, counts the scorer's
// number up and leaves. A fresh one is opened for every point, and it closes itself.
#pragma once

#include "engine/audio/sound_name.h"
#include "match/rally/rally_events.h"
#include "ui/windows/ui_element.h"

class Label;

namespace InGame {

class ScoreBoardUI final : public UIElement {
public:
    std::string path() const override { return "InGame/ScoreBoardUI"; }
    void OnOpen() override { Refresh(); }
    void Fields(FieldVisitor& field) override;

    void Setup() { Refresh(); }
    void Refresh();
    void Play_Score(bool isLeftScore, int scoreOld, int scoreNew, eScoringType scoringType, bool isDuce);
    // Of one banner, in seconds.
    float GetLength() const;
    bool IsPlaying() const { return isPlaying; }

private:
    Label& ReasonLabel(eScoringType scoringType) const;

    Ref<Label> lblScoreLeft, lblScoreRight, lblNameLeft, lblNameRight, lblFinish;
    Ref<Label> lblDuce, lblNormal, lblServeAce, lblServeMiss, lblTouchOut, lblAttackOut, lblFourTouch;
    SoundName sfx;
    float durationScale = 1;
    bool isPlaying = false;
};

}  // namespace InGame
