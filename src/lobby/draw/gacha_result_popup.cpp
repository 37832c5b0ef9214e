/*
 * Plays the reveal of one draw and lets the player repeat it. `SetData` sorts the granted bundles
 * into cards and gold, and `OnRefresh` lays the cards out, locks the buttons and starts `Reveal`.
 * That routine deals an effect for each card, turns the cards over with a portrait where one is
 * due, and ends in `OnGoldPopup`, which alone unlocks the buttons. The cards in `gachaItemList`
 * and the picks share their index throughout. `options` travels from window to window through
 * `Retry`, so the kind, the count and the auto-skip setting carry over.
 */
#include "lobby/draw/gacha_result_popup.h"

#include <algorithm>

#include "app/game_manager.h"
#include "app/sound_manager.h"
#include "data/data_manager_qd.h"
#include "data/tables/unit_rows.h"
#include "engine/core/text_format.h"
#include "engine/widgets/button.h"
#include "engine/widgets/layout.h"
#include "lobby/draw/gacha_item.h"
#include "lobby/draw/gacha_money_popup.h"
#include "lobby/draw/gacha_unit_content.h"
#include "lobby/shop/shop_popup.h"
#include "profile/user_info.h"
#include "ui/windows/ui_manager.h"

REGISTER_COMPONENT(GachaResultPopup);

namespace {

constexpr int kMaxColumns = 5;
constexpr float kGoldWindowSeconds = 1;

UserInfo& Profile() { return GameManager::Instance().userInfo(); }

Wait Milliseconds(int count) { return RealSeconds(static_cast<float>(count) / 1000); }

void PlaySound(std::string_view name) { SoundManager::Instance().PlaySFX(name); }

const UnitData& UnitOf(const MoneyInfo& pick) { return DataManagerQD::GetTable<UnitData>().At(pick.GetMoneyType2()); }

// A new unit gets a portrait whatever its grade, pieces only from grade A up; the comparison
// relies on the order of `eGrade`.
bool DeservesPortrait(const MoneyInfo& pick) {
    return pick.GetMoneyType() == eMoneyType::UNIT || UnitOf(pick).Grade >= eGrade::A;
}

}  // namespace

void GachaResultPopup::Show(const MoneyList& granted, const DrawOptions& options) {
    UIManager::Instance().Open<GachaResultPopup>()->SetData(granted, options);
}

void GachaResultPopup::ShowReward(const Reward& reward) {
    // The reward is captured by copy because this runs when the goods window closes, after the
    // caller's reference may have ended. A reward with tickets must carry `granted`, or `value()`
    // throws.
    MoneyInfoPopup::Show(reward.goods, [reward] {
        if (reward.goods.Find(eMoneyType::TICKET)) Show(reward.granted.value());
    });
}

std::optional<MoneyList> GachaResultPopup::BuyDraw(eGachaType type, int count) {
    const std::optional<Reward> reward = Profile().RunGacha(type, count, false);
    // Saved before any reveal starts, so closing the game during the animation does not lose the
    // draw. A refused draw passes through here as well.
    GameManager::Instance().Save();
    if (reward) return reward->granted;
    ShopPopup::Show(ShopPopup::kGemTab);
    return std::nullopt;
}

void GachaResultPopup::Fields(FieldVisitor& field) {
    field("aniDelay_1", aniDelay_1);
    field("aniDelay_2", aniDelay_2);
    field("aniDelay_3", aniDelay_3);
    field("aniDelay_4", aniDelay_4);
    field("aniDelay_5", aniDelay_5);
    field("imgBgNormal", imgBgNormal);
    field("imgBgSpecial", imgBgSpecial);
    field("pnlResult", pnlResult);
    field("pnlEffect", pnlEffect);
    field("effect_N", effect_N);
    field("effect_A", effect_A);
    field("effect_S", effect_S);
    field("imgAutoSkip", imgAutoSkip);
    field("grid", grid);
    field("gachaUnitContent", gachaUnitContent);
    field("lblGem", lblGem);
    field("lblRetryPrice", lblRetryPrice);
    field("btnGem", btnGem);
    field("btnOk", btnOk);
    field("btnRetry", btnRetry);
    field("btnAutoSkip", btnAutoSkip);
}

void GachaResultPopup::Init() {
    gachaItemList = grid->Owner().GetAllInChildren<GachaItem>(Search::All);
    btnGem->onClick.Add(this, [] { ShopPopup::Show(ShopPopup::kGemTab); });
    btnOk->onClick.Add(this, &GachaResultPopup::Close);
    btnRetry->onClick.Add(this, &GachaResultPopup::Retry);
    btnAutoSkip->onClick.Add(this, &GachaResultPopup::ToggleAutoSkip);
}

void GachaResultPopup::SetData(const MoneyList& granted, const DrawOptions& drawOptions) {
    moneyInfoList.clear();
    goldInfo = {};
    // Units and pieces become cards and gold is gathered into one bundle for the window at the
    // end; a bundle of another kind is not shown.
    for (const MoneyInfo& bundle : granted) {
        if (GachaItem::IsPick(bundle)) moneyInfoList.push_back(bundle);
        if (bundle.GetMoneyType() == eMoneyType::GOLD) goldInfo.AddMoney(eMoneyType::GOLD, bundle.GetMoneyValue());
    }
    options = drawOptions;
    gachaUnitContent->Owner().SetActive(false);
    OnRefresh();
}

void GachaResultPopup::OnRefresh() {
    imgAutoSkip->SetActive(options.isAutoSkip);
    // Nothing sets the flag back, so a window reveals once. Later refreshes, such as the one from
    // `ToggleAutoSkip`, stop here after updating the mark.
    if (std::exchange(isAnimationPlay, true)) return;

    // The finished result is set up first. With auto-skip it simply stays, while the full reveal
    // hides it again and works back up to it.
    pnlEffect->SetActive(false);
    pnlResult->SetActive(true);
    LayOutCards();
    imgBgNormal->SetActive(options.gachaType == eGachaType::NORMAL);
    imgBgSpecial->SetActive(options.gachaType == eGachaType::SPECIAL);
    lblGem->SetText(FormatNumber(Profile().GetGem(), "N0"));
    lblRetryPrice->SetText(std::to_string(UserInfo::GetGachaPrice_Gem(options.gachaType, options.gachaCount)));
    ShowButtons(true);
    EnableButtons(false);
    StartRoutine(Reveal(moneyInfoList));
}

void GachaResultPopup::LayOutCards() {
    for (size_t i = 0; i < gachaItemList.size(); ++i) {
        const bool isUsed = i < moneyInfoList.size();
        gachaItemList[i]->Owner().SetActive(isUsed);
        if (isUsed) gachaItemList[i]->Init(moneyInfoList[i]);
    }
    // Three picks stand in three columns, ten in five columns and two rows.
    grid->columns = std::min(static_cast<int>(moneyInfoList.size()), kMaxColumns);
    // Placed at once, because `Deal` reads the cards' positions while their panel is hidden.
    Layout::Rebuild(grid->Owner());
    // The cards keep these places while they are hidden and shown again.
    grid->SetEnabled(false);
}

void GachaResultPopup::ShowButtons(bool isShown) {
    btnOk->Owner().SetActive(isShown);
    for (Button* button : {btnGem, btnRetry, btnAutoSkip}) button->Owner().SetActive(isShown && options.isRetry);
}

void GachaResultPopup::EnableButtons(bool isEnabled) {
    for (Button* button : {btnGem, btnOk, btnAutoSkip}) button->SetInteractable(isEnabled);
    // The last argument makes `RunGacha` only check, so retry stays grey when the draw cannot be
    // made, even after the other buttons wake.
    btnRetry->SetInteractable(isEnabled && Profile().RunGacha(options.gachaType, options.gachaCount, true));
}

// The picks are taken by value: the routine is suspended many times and must not depend on the
// caller's list.
Routine GachaResultPopup::Reveal(MoneyList picks) {
    if (options.isAutoSkip) {
        PlaySound("gacha_item");
        co_await OnGoldPopup();
        co_return;
    }
    // Picks beyond the number of cards are not revealed: 12 picks on 10 cards would show the first
    // 10. `LayOutCards` has the same limit.
    const size_t cardCount = std::min(picks.size(), gachaItemList.size());

    pnlEffect->SetActive(true);
    PlaySound("gacha_10_open");
    pnlResult->SetActive(false);
    ShowButtons(false);
    for (size_t i = 0; i < cardCount; ++i) {
        co_await Milliseconds(aniDelay_1);
        Deal(picks[i], gachaItemList[i]->Owner());
    }
    co_await Milliseconds(aniDelay_2);

    // Each card is switched off by itself, so that the panel can come back empty and the loop can
    // turn the cards on one at a time.
    for (GachaItem* card : gachaItemList) card->Owner().SetActive(false);
    pnlResult->SetActive(true);
    for (size_t i = 0; i < cardCount; ++i) {
        if (DeservesPortrait(picks[i])) {
            // The first card needs no pause of its own, since `aniDelay_2` has just passed.
            if (i > 0) co_await Milliseconds(aniDelay_4);
            Present(picks[i].GetMoneyType2());
            while (gachaUnitContent->Owner().Active()) co_await NextFrame();
        } else {
            co_await Milliseconds(aniDelay_3);
        }
        PlaySound("gacha_item");
        gachaItemList[i]->Owner().SetActive(true);
    }
    ShowButtons(true);
    co_await OnGoldPopup();
}

// The effect lands where its card will be turned over, and hints at the grade.
void GachaResultPopup::Deal(const MoneyInfo& pick, const Object& card) {
    const eGrade grade = UnitOf(pick).Grade;
    const Ref<Object> origin = grade == eGrade::A ? effect_A : grade == eGrade::S ? effect_S : effect_N;
    // A copy for each card, because the deals follow so closely that several effects can play at
    // once. Grades other than A and S share `effect_N`.
    const Ref<Object> effect = origin->Clone(pnlEffect);
    effect->SetPosition(card.Position());
    effect->SetActive(true);
}

void GachaResultPopup::Present(int unitIdx) {
    // The tap hides the portrait, and that is the signal `Reveal` waits for before it turns the
    // card.
    gachaUnitContent->SetData(unitIdx, [this] { gachaUnitContent->Owner().SetActive(false); });
    gachaUnitContent->Owner().SetActive(true);
    PlaySound("gacha_unit");
}

Routine GachaResultPopup::OnGoldPopup() {
    if (goldInfo.GetMoneyValue() > 0) {
        co_await Milliseconds(aniDelay_5);
        UIManager::Instance().Open<GachaMoneyPopup>()->SetMoneyInfo(goldInfo);
        co_await Seconds(kGoldWindowSeconds);
    }
    // Reached with or without gold and from both branches of `Reveal`; skipping it would leave the
    // window with no working OK button.
    EnableButtons(true);
}

void GachaResultPopup::ToggleAutoSkip() {
    // The reveal on screen does not change; the setting takes effect in the window that `Retry`
    // opens.
    options.isAutoSkip = !options.isAutoSkip;
    OnRefresh();
}

void GachaResultPopup::Retry() {
    const std::optional<MoneyList> picks = BuyDraw(options.gachaType, options.gachaCount);
    // Without a new result this window stays open, and the shop has been opened by `BuyDraw`.
    if (!picks) return;
    Close();
    Show(*picks, options);
}

void GachaResultPopup::OnClose() { UIManager::Instance().Refresh(); }
