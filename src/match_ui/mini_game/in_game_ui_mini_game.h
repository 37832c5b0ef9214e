// The window over the cannon mini-game: time, score and controls during the round, the ready and start labels before
// it, and afterwards the result, which counts the score up against the best. The mode starts each of these in turn.
#pragma once

#include "engine/audio/sound_name.h"
#include "engine/tween/tween.h"
#include "ui/windows/back_key_window.h"

class Button;
class Label;

namespace InGame {

class InGameUI_Controller;

class InGameUI_MiniGame final : public BackKeyWindow {
public:
    std::string path() const override { return "InGame/InGameUI_MiniGame_new"; }
    void OnOpen() override { Setup(); }
    void OnClose() override;
    void OnRefresh() override { Refresh(); }
    void BackkeyAction() override;
    void Fields(FieldVisitor& field) override;

    void Refresh();
    void Tween_FadeIn();
    void Tween_Intro();
    void Tween_Outtro();
    Routine PlaySfxScoring(float seconds);

    float fadeInTime = 0;
    float introTime = 0;  // From the start of the intro's labels to the start of the round.

private:
    void OnDestroy() override;

    void Setup();
    void Setup_Buttons();
    Tween NewSequence();
    void Burst(const Label& label, const SoundName& sound);
    void PrepareResult(int best);
    void FadeMusicOut();
    void AppendCount(const Tween& sequence, int from, int to, float seconds);
    void EnableEndButtons(bool isEnabled);

    Ref<AlphaGroup> infoGroup, endBtnGroup, fade;
    Ref<InGameUI_Controller> controller;
    Ref<Label> lblTimer, lblScore;
    Ref<Object> intro, outtro, scoreGroup, conffeti, pIntroBoom;
    Ref<Label> lblReady, lblStart;
    Ref<Label> lblScoreEndBest_Header, lblScoreEnd_Header, lblScoreEndBest_Value, lblScoreEnd_Value;
    Ref<Button> btnPause, btnRetry_AD, btnRetry, btnExit;
    SoundName sfx_ready, sfx_start, sfx_scoring;
    std::vector<Tween> sequences;
};

}  // namespace InGame
