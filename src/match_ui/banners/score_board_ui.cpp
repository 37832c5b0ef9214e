/*
 * Fills in names and scores from the running match, then plays one tween sequence for a point.
 * Play_Score puts the scorer's label back to the old score and shows a reason, and the sequence
 * slides the board in, swaps in the new score, swells it and slides the board away. Refresh has to
 * come before Play_Score, or it would overwrite the old number. The HUD stays hidden from the
 * sequence's first call to its last.
 */
#include "match_ui/banners/score_board_ui.h"

#include "app/game_manager.h"
#include "app/sound_manager.h"
#include "engine/render/screen.h"
#include "engine/widgets/label.h"
#include "match/game_template_vs_mode.h"
#include "match_ui/hud/in_game_ui.h"
#include "match_ui/hud/in_game_ui_game_info.h"
#include "match_ui/hud/score_text.h"
#include "ui/windows/ui_manager.h"

namespace InGame {

REGISTER_COMPONENT(ScoreBoardUI);

namespace {

// In units of `durationScale`: three pauses and two slides of one beat each, and the new score's swell.
constexpr float kBeat = 0.5f;
constexpr float kSwell = 0.1f;
constexpr float kSettle = 0.25f;
// Five beats of 0.5 plus 0.1 and 0.25 make 2.85, so a banner lasts 2.85 seconds at a scale of 1
// and 5.7 at a scale of 2. GetLength reads this sum and not the sequence, so a change to the steps
// in Play_Score has to be made here too.
constexpr float kLength = 5 * kBeat + kSwell + kSettle;

constexpr Vec2 kSwollen{1.25f};
constexpr Color kNewScore{1, 0.92156863f, 0.015686275f, 1};

Callback Sound(const char* name) {
    // Only the pointer is captured, so the name has to outlive the sequence, as a string literal
    // does.
    return [name] { SoundManager::Instance().PlaySFX(name); };
}

}  // namespace

void ScoreBoardUI::Fields(FieldVisitor& field) {
    field("lblScoreLeft", lblScoreLeft);
    field("lblScoreRight", lblScoreRight);
    field("lblNameLeft", lblNameLeft);
    field("lblNameRight", lblNameRight);
    field("lblFinish", lblFinish);
    field("lblDuce", lblDuce);
    field("lblNormal", lblNormal);
    field("lblServeAce", lblServeAce);
    field("lblServeMiss", lblServeMiss);
    field("lblTouchOut", lblTouchOut);
    field("lblAttackOut", lblAttackOut);
    field("lblFourTouch", lblFourTouch);
    field("sfx", sfx);
    field("durationScale", durationScale);
}

void ScoreBoardUI::Refresh() {
    const GameTemplate_VsMode* game = GameManager::Instance().game_VsMode();
    // Without a versus match there is nothing to read, and the labels keep their text.
    if (!game) return;
    lblScoreLeft->SetText(ScoreText(game->score));
    lblScoreRight->SetText(ScoreText(game->score2));
    lblFinish->SetText("");
    lblNameLeft->SetText(game->leftTeamName);
    lblNameRight->SetText(game->rightTeamName);
}

float ScoreBoardUI::GetLength() const { return durationScale * kLength; }

// A deuce takes the place of the scoring reason, so one of these labels is switched on for each
// call. None is switched off again here, which relies on a fresh banner for every point.
void ScoreBoardUI::Play_Score(bool isLeftScore, int scoreOld, int scoreNew, eScoringType scoringType, bool isDuce) {
    const Ref<Label> score = isLeftScore ? lblScoreLeft : lblScoreRight;
    score->SetText(ScoreText(scoreOld));
    (isDuce ? *lblDuce : ReasonLabel(scoringType)).Owner().SetActive(true);

    const Ref<InGameUI> hud = UIManager::Instance().GetOpened<InGameUI>();
    const Vec2 screen = Service<Screen>().CanvasSize();
    // The board waits one canvas width to the side, so on a canvas 1920 wide it slides from x 1920
    // to 0.
    Owner().SetAnchoredPosition({screen.x, 0});

    const float beat = kBeat * durationScale;
    Tween::Sequence(this)
        .Call([this, hud] {
            isPlaying = true;
            hud->Hide();
        })
        .Wait(beat)
        .Append(Tween::MoveX(Owner(), 0, beat))
        .JoinCall(Sound("moving_objects_in"))
        .Wait(beat)
        .Call([this, hud, score, scoreNew] {
            score->SetText(ScoreText(scoreNew));
            score->color = kNewScore;
            // The HUD is still hidden at this moment, so it comes back with the new score already
            // in place.
            hud->GameInfo->Refresh_Score();
            SoundManager::Instance().PlaySFX(sfx);
        })
        .Append(Tween::Scale(score->Owner(), kSwollen, kSwell * durationScale))
        .Append(Tween::Scale(score->Owner(), Vec2{1}, kSettle * durationScale))
        .Wait(beat)
        .Append(Tween::MoveY(Owner(), screen.y, beat))
        .JoinCall(Sound("moving_objects_out"))
        .Call([this, hud] {
            Close();
            isPlaying = false;
            hud->Show();
        });
}

Label& ScoreBoardUI::ReasonLabel(eScoringType scoringType) const {
    switch (scoringType) {
        case eScoringType::serve_ace: return *lblServeAce;
        case eScoringType::serve_miss: return *lblServeMiss;
        case eScoringType::touch_out: return *lblTouchOut;
        case eScoringType::attack_out: return *lblAttackOut;
        case eScoringType::four_touches: return *lblFourTouch;
        case eScoringType::normal: break;
    }
    // The normal reason leaves the switch to arrive here, as would a value that has no case.
    return *lblNormal;
}

}  // namespace InGame
