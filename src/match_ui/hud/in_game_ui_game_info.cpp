/*
 * Copies the versus game's names, scores, goal and hp into the panel when told to, and sets the
 * panel's alpha from the ball's height at each step. `Setup` has to come before other calls of
 * `Refresh_Score`, because it records the goal that later ones are compared with. The blink
 * animation starts there too; the gauges merely switch its pictures on and off.
 */
#include "match_ui/hud/in_game_ui_game_info.h"

#include "app/game_manager.h"
#include "engine/render/alpha_group.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "match/ball/ball.h"
#include "match/game_template_vs_mode.h"
#include "match_ui/hud/score_text.h"

namespace InGame {

REGISTER_COMPONENT(InGameUI_GameInfo);

namespace {

constexpr float kBlinkSeconds = 0.2f;
constexpr float kShadowSeconds = 0.4f;
constexpr float kSpentHp = 1;
constexpr Color kRaisedGoal{1, 0, 0, 1};

// One side's widgets, bound by reference for a single `Show`. `numbers` is null where the optional
// hp label is absent.
struct HpGauge {
    Image& bar;
    Image& shadow;
    Image& blink;
    Label* numbers;

    void Show(float hp, float hpMax) const {
        // 30 of 120 hp fills 0.25 of the bar; `hpMax` must not be 0.
        bar.fillAmount = blink.fillAmount = hp / hpMax;
        // The casts drop the fraction, so 12.7 of 20 reads as 12/20.
        if (numbers) numbers->SetText(FormatText("{0}/{1}", static_cast<int>(hp), static_cast<int>(hpMax)));
        blink.Owner().SetActive(hp <= kSpentHp);
        // The bar jumps and its shadow follows in 0.4 s, which leaves the lost part visible for a
        // moment.
        Tween::To(shadow, &Image::fillAmount, bar.fillAmount, kShadowSeconds);
    }
};

}  // namespace

void InGameUI_GameInfo::Fields(FieldVisitor& field) {
    field("Label_Goal", Label_Goal);
    field("Label_Score_Left", Label_Score_Left);
    field("Label_Score_Right", Label_Score_Right);
    field("Label_Name_Left", Label_Name_Left);
    field("Label_Name_Right", Label_Name_Right);
    field("Img_Gauge_Left", Img_Gauge_Left);
    field("Img_Gauge_Left_Shadow", Img_Gauge_Left_Shadow);
    field("Img_Gauge_Left_Blink", Img_Gauge_Left_Blink);
    field("Img_Gauge_Right", Img_Gauge_Right);
    field("Img_Gauge_Right_Shadow", Img_Gauge_Right_Shadow);
    field("Img_Gauge_Right_Blink", Img_Gauge_Right_Blink);
    field.Optional("lblHpLeft", lblHpLeft);
    field.Optional("lblHpRight", lblHpRight);
    field("canvasGroup", canvasGroup);
    field("fadeMin", fadeMin);
    field("fadeMax", fadeMax);
    field("alphaMin", alphaMin);
    field("alphaMax", alphaMax);
}

void InGameUI_GameInfo::Setup() {
    const GameTemplate_VsMode& game = *GameManager::Instance().game_VsMode();
    // Taken before `Refresh_Score`, which would otherwise compare the goal with 0 and paint it
    // red.
    endScoreOrigin = game.endScore;
    Label_Name_Left->SetText(game.leftTeamName);
    Label_Name_Right->SetText(game.rightTeamName);
    Refresh_Score();

    Tween::Sequence(this)
        .Append(Tween::Fade(*Img_Gauge_Left_Blink, 0, kBlinkSeconds).Ease(Curve::InFlash()))
        .Join(Tween::Fade(*Img_Gauge_Right_Blink, 0, kBlinkSeconds).Ease(Curve::InFlash()))
        .Yoyo();
}

void InGameUI_GameInfo::Refresh_Gauge() {
    const GameTemplate_VsMode& game = *GameManager::Instance().game_VsMode();
    HpGauge{*Img_Gauge_Left, *Img_Gauge_Left_Shadow, *Img_Gauge_Left_Blink, lblHpLeft}.Show(game.hp(), game.hpMax());
    HpGauge{*Img_Gauge_Right, *Img_Gauge_Right_Shadow, *Img_Gauge_Right_Blink, lblHpRight}.Show(game.hp2(),
                                                                                                game.hp2Max());
}

void InGameUI_GameInfo::Refresh_Score() {
    const GameTemplate_VsMode* game = GameManager::Instance().game_VsMode();
    if (!game) return;
    Label_Score_Left->SetText(ScoreText(game->score));
    Label_Score_Right->SetText(ScoreText(game->score2));
    Label_Goal->SetText(ScoreText(game->endScore));
    if (game->endScore != endScoreOrigin) Label_Goal->color = kRaisedGoal;
}

void InGameUI_GameInfo::OnStep() {
    const Camera* camera = Camera::Main();
    const GameTemplate* game = GameManager::Instance().game();
    if (!camera || !game) return;
    const float height = camera->WorldToViewport(game->ball().Owner().Position()).y;
    // With fade heights of 0.6 and 0.8 and alphas from 1 down to 0.4, a ball at 0.7 is halfway, so
    // the alpha is 0.7. The clamp holds the end values when the ball is beyond those heights.
    canvasGroup->alpha = Mix(alphaMax, alphaMin, std::clamp(InverseLerp(fadeMin, fadeMax, height), 0.0f, 1.0f));
}

}  // namespace InGame
