// The panel at the top of the match: the teams' names, scores and hp, and the goal.
// It fades while the ball flies behind it.
#pragma once

#include <string>

#include "engine/scene/component.h"

class AlphaGroup;
class Image;
class Label;

namespace InGame {

class InGameUI_GameInfo final : public Component {
public:
    void Setup();
    void Refresh() { Refresh_Gauge(); }
    void Refresh_Gauge();
    void Refresh_Score();
    Ref<Label> GetScoreText() const { return Label_Goal; }

    void Fields(FieldVisitor& field) override;
    bool OnlyShows() const override { return true; }

private:
    void OnStep() override;

    Ref<Label> Label_Goal, Label_Score_Left, Label_Score_Right;
    Ref<Label> Label_Name_Left, Label_Name_Right;
    Ref<Image> Img_Gauge_Left, Img_Gauge_Left_Shadow, Img_Gauge_Left_Blink;
    Ref<Image> Img_Gauge_Right, Img_Gauge_Right_Shadow, Img_Gauge_Right_Blink;
    Ref<Label> lblHpLeft, lblHpRight;

    // Between these heights of the ball, as shares of the screen, the panel goes from `alphaMax` to `alphaMin`.
    Ref<AlphaGroup> canvasGroup;
    float fadeMin = 0;
    float fadeMax = 1;
    float alphaMin = 1;
    float alphaMax = 1;

    int endScoreOrigin = 0;
};

}  // namespace InGame
