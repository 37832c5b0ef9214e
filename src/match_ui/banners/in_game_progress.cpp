/*
 * Plays one step of the match at a time: Proc_PlayProgress records the step and runs its handler.
 * The title, ready, start and match point steps each finish once their banner is hidden again,
 * while the end steps run straight through. The title step hides the HUD and the start step brings
 * it back, so the two belong in that order. The winner and lose steps hide it once more, and the
 * two last steps let touches through before they settle the outcome.
 */
#include "match_ui/banners/in_game_progress.h"

#include "app/game_manager.h"
#include "app/sound_manager.h"
#include "app/time.h"
#include "engine/widgets/label.h"
#include "match/game_template_vs_mode.h"
#include "match_ui/hud/in_game_ui.h"
#include "match_ui/result/match_outcome.h"
#include "ui/windows/ui_manager.h"

namespace InGame {

REGISTER_COMPONENT(InGameProgress);

namespace {

constexpr float kBannerSeconds = 1;

// The HUD has to be open already, because the result is dereferenced directly.
InGameUI& Hud() { return *UIManager::Instance().GetOpened<InGameUI>(); }

// The banner is taken by value, so the coroutine holds its own reference across the waits. The
// sound is only a view and is used before the first wait.
Routine ShowBanner(Ref<Object> banner, std::string_view sound) {
    banner->SetActive(true);
    SoundManager::Instance().PlaySFX(sound);
    // When the second is over, a time scale of exactly 0 still keeps the banner up, so a paused
    // match does not lose it. Slow motion does not hold it back.
    co_await Seconds(kBannerSeconds);
    while (Time::timeScale() == 0) co_await NextFrame();
    banner->SetActive(false);
}

// The rounds of a series end quietly: its own window announces them.
void BlowFinalWhistle(std::string_view sound) {
    const eInGameType type = GameManager::Instance().PlayInGameType;
    if (type != eInGameType::USERMATCH && type != eInGameType::PVP3) SoundManager::Instance().PlaySFX(sound);
    Hud().Hide();
}

}  // namespace

void InGameProgress::Fields(FieldVisitor& field) {
    field("lblTitles", lblTitles);
    field("title", title);
    field("dimmed", dimmed);
    field("ready", ready);
    field("start", start);
    field("matchPoint", matchPoint);
    field("win", win);
    field("lose", lose);
    field("sfxTitle", sfxTitle);
    field("sfxMatchPoint", sfxMatchPoint);
}

void InGameProgress::Setup() {
    for (const Ref<Label>& label : lblTitles) label->SetText(GameManager::Instance().game_VsMode()->title);
    // Everything starts hidden, so a step only has to show and hide its own banner.
    for (const Ref<Object>& banner : {dimmed, title, ready, start, matchPoint, win, lose}) banner->SetActive(false);
}

Routine InGameProgress::Proc_PlayProgress(eInGameProgressType type) {
    InGameProgressType = type;
    switch (type) {
        case eInGameProgressType::TITLE: co_await Task_Title(); break;
        case eInGameProgressType::READY: co_await Task_Ready(); break;
        case eInGameProgressType::START: co_await Task_Start(); break;
        case eInGameProgressType::MATCHPOINT: co_await Task_MatchPoint(); break;
        case eInGameProgressType::WINNER: Method_Winner(); break;
        case eInGameProgressType::LOSE: Method_Lose(); break;
        case eInGameProgressType::END_WINNER: Method_End_Winner(); break;
        case eInGameProgressType::END_LOSE: Method_End_Lose(); break;
        case eInGameProgressType::Max: break;
    }
}

Routine InGameProgress::Task_Title() {
    Hud().Hide();
    co_await ShowBanner(title, sfxTitle);
}

// Nothing has to follow the banner, so its routine is handed on as it is instead of being awaited
// here.
Routine InGameProgress::Task_Ready() { return ShowBanner(ready, "ingame_stage_ready"); }

Routine InGameProgress::Task_Start() {
    co_await ShowBanner(start, "ingame_stage_start");
    Hud().Show();
}

Routine InGameProgress::Task_MatchPoint() { return ShowBanner(matchPoint, sfxMatchPoint); }

void InGameProgress::Method_Winner() { BlowFinalWhistle("win"); }
void InGameProgress::Method_Lose() { BlowFinalWhistle("lose"); }

// Hiding the HUD has blocked all touches, which the result window needs.
void InGameProgress::Method_End_Winner() {
    UIManager::Instance().SetTouchBlock(false);
    MatchOutcome(*GameManager::Instance().game_VsMode()).SettleWin();
}

void InGameProgress::Method_End_Lose() {
    UIManager::Instance().SetTouchBlock(false);
    MatchOutcome(*GameManager::Instance().game_VsMode()).SettleLoss();
}

}  // namespace InGame
