// The window of the first-play tutorial: its notices, the mission line, the hints on the two automatic buttons and the
// ways out. A button takes presses only while its hint shows, and a hint may stop time until it is followed.
#pragma once

#include <string>

#include "engine/tween/tween.h"
#include "ui/windows/back_key_window.h"

class Button;
class Label;

namespace InGame {

class Btn_Action;
class TutorialProgress;

class TutorialProgressUI final : public BackKeyWindow {
public:
    std::string path() const override { return "InGame/TutorialProgressUI"; }
    void Init() override;
    void OnRefresh() override;
    void Fields(FieldVisitor& field) override;

    void ShowMission(bool isShow);
    void Notice(std::string_view message);
    // Ignored while another hint shows.
    void ShowBtn1(bool isTimeStop) { ShowHint(*BtnArrow1, *actionButton1, isTimeStop); }
    void ShowBtn2(bool isTimeStop) { ShowHint(*BtnArrow2, *actionButton2, isTimeStop); }
    void HideBtn1() { HideHint(*BtnArrow1, *actionButton1); }
    void HideBtn2() { HideHint(*BtnArrow2, *actionButton2); }
    void ShowComplate();

    std::string mission;
    int goal = 0;
    int step = 0;
    bool isAbleShow = false;

private:
    void OnFrame() override;

    void ShowHint(Button& arrow, Btn_Action& button, bool isTimeStop);
    void HideHint(Button& arrow, Btn_Action& button);
    void EndTimeStop();

    void Exit();
    void Retry();
    void Skip();
    void SkipAll();

    Ref<Object> missionLine;
    Ref<Label> lblMission, lblNotice;
    Ref<Button> btnExit, btnRetry, BtnArrow1, BtnArrow2, btnSkip, btnSkipAll;
    Ref<AlphaGroup> complate;
    Ref<Object> timeStop;
    float timeScale = 0.7f;  // How long a notice holds; it fades in and out in half of that.

    Ref<Btn_Action> actionButton1, actionButton2;
    Ref<TutorialProgress> progress;
    Tween notice;
};

}  // namespace InGame
