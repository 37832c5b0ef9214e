/*
 * Plays the round's opening and its result as tween sequences, and shows time and score in
 * between. The mode calls Tween_FadeIn, Tween_Intro and Tween_Outtro in that order and waits for
 * fadeInTime and introTime between them, so those values must fit the sequences built here. The
 * sequences come from NewSequence, which keeps a handle so that OnClose can kill what still runs.
 * The fade overlay serves twice, as the opening curtain and as the dimming behind the result.
 */
#include "match_ui/mini_game/in_game_ui_mini_game.h"

#include "app/game_manager.h"
#include "app/kt_util.h"
#include "app/sound_manager.h"
#include "engine/core/text_format.h"
#include "engine/render/alpha_group.h"
#include "engine/render/screen.h"
#include "engine/widgets/label.h"
#include "match/view/touch_effects.h"
#include "match_ui/controls/in_game_ui_controller.h"
#include "match_ui/mini_game/game_mini_game.h"
#include "match_ui/pause/in_game_menu_popup.h"
#include "match_ui/result/match_exits.h"

namespace InGame {

REGISTER_COMPONENT(InGameUI_MiniGame);

namespace {

// The intro and the result are timed in these.
constexpr float kQuick = 0.25f;
constexpr float kBrisk = 0.5f;
constexpr float kSlow = 1;

constexpr float kCountSeconds = 3;  // A new best takes half of it to reach the old one.
constexpr float kTickSeconds = 0.5f;
constexpr float kResultDim = 0.5f;
constexpr Vec2 kStartPunch{0.2f, 0.2f};
constexpr Vec2 kPanelPunch{0, -25};

const Game_MiniGame& Mode() { return *GameManager::Instance().game_miniGame(); }

void PlaySound(std::string_view name) { SoundManager::Instance().PlaySFX(name); }

void ShowNumber(Label& label, int number) { label.SetText(KtUtil::CashComma(std::to_string(number))); }

// The callback holds the label by reference, so the label must outlive the count.
Tween CountOn(Label& label, int from, int to, float seconds) {
    return Tween::Count(&label, from, to, seconds, [&label](int number) { ShowNumber(label, number); });
}

Tween FadeMusic(float to) {
    return Tween::To(*SoundManager::Instance().BGMAudioSource(), &AudioSource::Volume, &AudioSource::SetVolume, to,
                     kSlow);
}

// The fades leave the stored volume and the source's apart, and either of them off the sound setting.
void RestoreMusicVolume() {
    // On teardown the managers may be gone before this window, so each is checked before use.
    const GameManager* manager = GameManager::Existing();
    SoundManager* sounds = SoundManager::Existing();
    if (!manager || !sounds || !sounds->BGMAudioSource()) return;
    const float volume = manager->localInfo.isSound() ? 1 : 0;
    sounds->SetVolumeBGM(volume);
    sounds->BGMAudioSource()->SetVolume(volume);
}

}  // namespace

void InGameUI_MiniGame::Fields(FieldVisitor& field) {
    field("infoGroup", infoGroup);
    field("controller", controller);
    field("lblTimer", lblTimer);
    field("lblScore", lblScore);
    field("intro", intro);
    field("lblReady", lblReady);
    field("lblStart", lblStart);
    field("outtro", outtro);
    field("scoreGroup", scoreGroup);
    field("lblScoreEndBest_Header", lblScoreEndBest_Header);
    field("lblScoreEnd_Header", lblScoreEnd_Header);
    field("lblScoreEndBest_Value", lblScoreEndBest_Value);
    field("lblScoreEnd_Value", lblScoreEnd_Value);
    field("endBtnGroup", endBtnGroup);
    field("fade", fade);
    field("conffeti", conffeti);
    field("btnPause", btnPause);
    field("btnRetry_AD", btnRetry_AD);
    field("btnRetry", btnRetry);
    field("btnExit", btnExit);
    field("fadeInTime", fadeInTime);
    field("introTime", introTime);
    field("pIntroBoom", pIntroBoom);
    field("sfx_ready", sfx_ready);
    field("sfx_start", sfx_start);
    field("sfx_scoring", sfx_scoring);
}

void InGameUI_MiniGame::Setup() {
    // These stay hidden until the step that needs them switches them on; the info group, for one,
    // waits for Tween_Intro.
    for (Object* hidden :
         {&infoGroup->Owner(), &*intro, &lblReady->Owner(), &lblStart->Owner(), &*outtro, &fade->Owner()}) {
        hidden->SetActive(false);
    }
    Setup_Buttons();
    controller->SetupManual();
}

void InGameUI_MiniGame::Setup_Buttons() {
    btnPause->onClick.Set(this, InGameMenuPopup::Toggle);
    btnRetry_AD->onClick.Set(this, [this] {
        // Off after the first press, so that one result asks for one advert.
        btnRetry_AD->SetInteractable(false);
        GameManager::Instance().ShowRewardAd(eAdsRewardType::MINIGAME_SCOREBONUS);
    });
    btnRetry->onClick.Set(this, [] {
        // Ends the running tweens first, so that none of their callbacks acts on this window or
        // the mode while the match is being left.
        Tween::KillAll();
        MatchExits::ToMatch({.gameType = eInGameType::MINIGAME});
    });
    btnExit->onClick.Set(this, [] {
        Tween::KillAll();
        MatchExits::ToLobby();
    });
}

void InGameUI_MiniGame::OnClose() {
    // The list is emptied before the kills, so anything they set off does not touch the list being
    // walked.
    for (const Tween& sequence : std::exchange(sequences, {})) sequence.Kill();
}

// Every way out of the mini-game passes here.
void InGameUI_MiniGame::OnDestroy() { RestoreMusicVolume(); }

void InGameUI_MiniGame::BackkeyAction() { InGameMenuPopup::Toggle(); }

void InGameUI_MiniGame::Refresh() {
    // Fractions are cut off: 12.9 seconds left read as 12s. The score below is without the
    // advert's bonus, which joins in at the result.
    lblTimer->SetText(FormatText("{0}s", static_cast<int>(Mode().gameTimer)));
    lblScore->SetText(FormatText("Score : {0}", Mode().Score()));
}

Tween InGameUI_MiniGame::NewSequence() {
    // Finished handles are dropped here, or the list would grow with each sequence. The caller's
    // copy and the stored one stand for the same sequence, so steps the caller adds later are
    // killed with it.
    std::erase_if(sequences, [](const Tween& sequence) { return !sequence.IsActive(); });
    return sequences.emplace_back(Tween::Sequence(this));
}

// ---- Before the round

void InGameUI_MiniGame::Tween_FadeIn() {
    intro->SetActive(true);
    fade->Owner().SetActive(true);
    fade->alpha = 1;
    if (GameManager::Instance().localInfo.isSound()) {
        // The volume is zeroed before PlayBGM, so that the track starts unheard and the fade
        // brings it up. With the sound off no track is started.
        SoundManager::Instance().SetVolumeBGM(0);
        SoundManager::Instance().PlayBGM("bgm_stage_0");
        NewSequence().Append(FadeMusic(1));
    }
    NewSequence().Append(Tween::Fade(*fade, 0, fadeInTime)).Call([this] { fade->Owner().SetActive(false); });
}

void InGameUI_MiniGame::Tween_Intro() {
    Object& ready = lblReady->Owner();
    Object& start = lblStart->Owner();
    intro->SetActive(true);
    infoGroup->Owner().SetActive(true);
    infoGroup->alpha = 0;
    for (Object* label : {&ready, &start}) {
        label->SetActive(true);
        label->SetScale({});
    }
    // The steps add up to 3.75 seconds, with the info group fully visible at the end. The mode
    // waits for introTime instead, so a smaller value there starts the round before this has
    // finished.
    NewSequence()
        .Wait(kBrisk)
        .Call([this] { Burst(*lblReady, sfx_ready); })
        .Append(Tween::Scale(ready, {1, 1}, kQuick))
        .Wait(kSlow)
        .Append(Tween::MoveX(ready, Service<Screen>().CanvasSize().x, kQuick))
        .Call([this] { Burst(*lblStart, sfx_start); })
        .Append(Tween::Scale(start, {1, 1}, kQuick))
        .Append(Tween::PunchScale(start, kStartPunch, kBrisk))
        .Wait(kQuick)
        .Append(Tween::Scale(start, {}, kQuick))
        .Call([&start] { start.SetActive(false); })
        .Append(Tween::Fade(*infoGroup, 1, kBrisk));
}

void InGameUI_MiniGame::Burst(const Label& label, const SoundName& sound) {
    SpawnEffect(pIntroBoom, *intro, label.Owner().Position(), Game_MiniGame::kEffectSeconds)->MoveToBack();
    PlaySound(sound);
}

// ---- The result

void InGameUI_MiniGame::Tween_Outtro() {
    const int best = Mode().BestScore();
    const int finalScore = Mode().ScoreAll();
    PrepareResult(best);
    FadeMusicOut();
    PlaySound("Whistle_start");

    const Tween result = NewSequence()
                             .Append(Tween::Fade(*infoGroup, 0, kQuick))
                             .Append(Tween::Fade(*fade, kResultDim, kSlow))
                             .Call([] { PlaySound("moving_objects_in"); })
                             .Append(Tween::MoveY(*scoreGroup, 0, kBrisk))
                             .Append(Tween::PunchPosition(*scoreGroup, kPanelPunch, kBrisk));
    // With a best of 300 and a score of 500, the count reaches 300 in 1.5 seconds, sets off the
    // confetti after a short pause and goes on to 500 in another 1.5, the best rising alongside. A
    // tie takes the other branch, a single count of 3 seconds.
    if (finalScore > best) {
        AppendCount(result, 0, best, kCountSeconds / 2);
        result.Wait(kQuick).Call([this] { conffeti->SetActive(true); });
        AppendCount(result, best, finalScore, kCountSeconds / 2);
        result.Join(CountOn(*lblScoreEndBest_Value, best, finalScore, kCountSeconds / 2));
    } else {
        AppendCount(result, 0, finalScore, kCountSeconds);
    }
    result.Call([] { PlaySound("win_minigame"); })
        .Wait(kQuick)
        .Append(Tween::Fade(*endBtnGroup, 1, kQuick))
        .Call([this] { EnableEndButtons(true); });
}

void InGameUI_MiniGame::PrepareResult(int best) {
    outtro->SetActive(true);
    fade->Owner().SetActive(true);
    fade->alpha = 0;
    scoreGroup->SetActive(true);
    // Starts one canvas height up, from where Tween_Outtro drops it to 0.
    scoreGroup->SetAnchoredPosition(scoreGroup->AnchoredPosition() + Vec2{0, Service<Screen>().CanvasSize().y});
    ShowNumber(*lblScoreEnd_Value, 0);
    ShowNumber(*lblScoreEndBest_Value, best);
    endBtnGroup->Owner().SetActive(true);
    endBtnGroup->alpha = 0;
    // A group at alpha 0 should take no presses; the buttons come on once they have faded in.
    EnableEndButtons(false);
}

void InGameUI_MiniGame::FadeMusicOut() {
    // A sequence of its own, so the music fades while the result plays. The track is stopped
    // before the volume is restored, or it would be heard again at full.
    NewSequence().Append(FadeMusic(0)).Call([] {
        SoundManager::Instance().StopBGM();
        RestoreMusicVolume();
    });
}

// Counting to 0 is quickly done.
void InGameUI_MiniGame::AppendCount(const Tween& sequence, int from, int to, float seconds) {
    sequence.Call([this, seconds] { StartRoutine(PlaySfxScoring(seconds)); })
        .Append(CountOn(*lblScoreEnd_Value, from, to, to == 0 ? kQuick : seconds));
}

Routine InGameUI_MiniGame::PlaySfxScoring(float seconds) {
    // For 1.5 seconds the ticks fall at 0, 0.5 and 1; a fourth at 1.5 fails the test. A final
    // score of 0 is counted in silence.
    for (int tick = 0; static_cast<float>(tick) * kTickSeconds < seconds; ++tick) {
        if (Mode().ScoreAll() > 0) PlaySound(sfx_scoring);
        co_await Seconds(kTickSeconds);
    }
}

void InGameUI_MiniGame::EnableEndButtons(bool isEnabled) {
    for (Button* button : {btnRetry.Get(), btnRetry_AD.Get(), btnExit.Get()}) button->SetInteractable(isEnabled);
}

}  // namespace InGame
