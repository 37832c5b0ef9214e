// Launches the side modes: a practice match, a match against the team's own mirror image, and the mini game.
#pragma once

#include "ui/windows/ui_element.h"

class Button;
class Label;

class SubContentPopup final : public DismissibleWindow {
public:
    std::string path() const override { return "OutGame/Popup/SubContentPopup"; }
    void Init() override { OnRefresh(); }
    void OnOpen() override;
    void OnRefresh() override;
    void Fields(FieldVisitor& field) override;

private:
    void StartMiniGame();

    Ref<Button> btnClose, btnPractice, btnMirror, btnMiniGame;
    Ref<Label> lblScore;
};
