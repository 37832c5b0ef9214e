/*
 * Shows the challenge levels as tiles and starts the one that is next. Init fixes the hot time for
 * the life of the window, and Setup, run on opening, resets the progress of a past day before it
 * draws. Two clocks are at work: the reset goes by the local wall clock, the hot time by the
 * game's own. A tile's state follows from its level minus the number of levels cleared.
 */
#include "lobby/competition/challenge_popup.h"

#include "app/game_manager.h"
#include "data/data_manager.h"
#include "engine/core/text_format.h"
#include "engine/io/wall_clock.h"
#include "engine/widgets/button.h"
#include "profile/date_text.h"
#include "profile/user_info.h"

REGISTER_COMPONENT(ChallengeItem);
REGISTER_COMPONENT(ChallengePopup);

namespace {

constexpr Vec2 kTileSize{224, 468};
constexpr Vec2 kClearedTileSize{224, 380};

void ResetOnANewDay(UserInfo& profile) {
    const DateTime now = Service<WallClock>().LocalNow();
    // A profile without a date keeps its count and is only stamped.
    if (!profile.challengeLastDate.empty()) {
        // With a stamp from 22:00, a visit at 23:59 returns here and one at midnight resets the
        // count. The stamp is renewed only on a reset, not on each visit.
        if (now < NextMidnight(profile.challengeLastDate)) return;
        profile.challenge = 0;
    }
    profile.challengeLastDate = now.ToString();
}

std::string HotHoursText() {
    std::string text;
    for (const auto& [start, end] : DataManager::Instance().meta_challengeTime) {
        // Hours 9 to 12 and 18 to 21 read "09:00–12:00  ·  18:00–21:00"; the first entry goes
        // without the separator.
        text += FormatText("{0}{1:00}:00–{2:00}:00", text.empty() ? "" : "  ·  ", start, end);
    }
    return text;
}

}  // namespace

void ChallengeItem::Fields(FieldVisitor& field) {
    field("body", body);
    field("imgBg", imgBg);
    field("imgBgBallIcon", imgBgBallIcon);
    field("lblReward", lblReward);
    field("imgCheck", imgCheck);
    field("imgNeedClear", imgNeedClear);
    field("btnStart", btnStart);
    field("imgDimm", imgDimm);
}

void ChallengeItem::SetData(const MoneyInfo& reward, int levelFromNext, bool isHot, Callback action) {
    // clickAction is empty until the first call, so that call draws the tile even if its arguments
    // happen to equal the fields' initial values.
    if (clickAction && reward == rewardInfo && levelFromNext == compIdx && isHot == isHotTime) return;
    rewardInfo = reward;
    compIdx = levelFromNext;
    isHotTime = isHot;
    // Dropping later actions works because the popup hands a given tile the same level every time.
    // An action that varied between refreshes would go stale here.
    if (!clickAction) {
        clickAction = std::move(action);
        btnStart->onClick.Set(this, clickAction);
    }
    lblReward->SetText(FormatNumber(rewardInfo.GetMoneyValue(), "N0"));

    const bool isCleared = compIdx < 0;
    body->SetSize(isCleared ? kClearedTileSize : kTileSize);
    imgCheck->SetActive(isCleared);
    imgDimm->SetActive(isCleared);
    btnStart->Owner().SetActive(compIdx == 0);
    imgNeedClear->SetActive(compIdx > 0);
}

void ChallengePopup::Fields(FieldVisitor& field) {
    field("pnlHottimeOn", pnlHottimeOn);
    field("pnlHottimeOff", pnlHottimeOff);
    field("lblHotHours", lblHotHours);
    field("btnClose", btnClose);
    field("items", items);
    field("lblChallengeNotify", lblChallengeNotify);
}

void ChallengePopup::Init() {
    openDate = GameManager::Instance().Now().ToString();
    isHotTime = UserInfo::GetChallengeHotTime(FromDateText(openDate));
    lblHotHours->SetText(HotHoursText());
}

void ChallengePopup::Setup() {
    // This must precede OnRefresh, which reads the count that may just have gone back to 0.
    ResetOnANewDay(GameManager::Instance().userInfo());
    btnClose->onClick.Set(this, &UIElement::Close);
    OnRefresh();
}

void ChallengePopup::OnRefresh() {
    pnlHottimeOn->SetActive(isHotTime);
    pnlHottimeOff->SetActive(!isHotTime);
    const int cleared = GameManager::Instance().userInfo().challenge;
    for (int level = 0; level < std::ssize(items); ++level) {
        const MoneyInfo reward = UserInfo::GetChallengeRewrad(level, isHotTime);
        // With 2 levels cleared, levels 0 and 1 get -2 and -1 and show the check, level 2 gets 0
        // and the start button, and level 3 gets 1 and stays locked.
        items[level]->SetData(reward, level - cleared, isHotTime, [this, level] { EnterLevel(level); });
    }
    lblChallengeNotify->SetActive(cleared == UserInfo::kChallengeLevels);
}

void ChallengePopup::EnterLevel(int level) const {
    // Passes on the stored hot time and does not ask the clock again, so the level starts with the
    // setting that the tiles' rewards were drawn from.
    GameManager::Instance().SceneLoad(eLoadingType::MAINLOBBY_TO_INGAME,
                                      {.gameType = eInGameType::CHALLENGE, .stageIdx = level, .hotTime = isHotTime});
}
