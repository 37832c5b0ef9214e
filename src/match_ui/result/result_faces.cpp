/*
 * Runs the two faces of the result window up to the bonus for an advert. A win starts with Offer,
 * which fills the reward rows, keeps the goods for later and stores the bonus in GameManager.
 * After that the take button ticks the rows and brings out the other buttons, while the advert
 * button only asks for the advert. ShowBonus adds the copied rows and grants nothing itself.
 */
#include "match_ui/result/result_faces.h"

#include "app/game_manager.h"
#include "app/sound_manager.h"
#include "engine/tween/animator.h"
#include "engine/widgets/button.h"
#include "lobby/goods/money_info_item.h"
#include "lobby/info/how_to_play_popup.h"

namespace InGame {

REGISTER_COMPONENT(ResultFace);
REGISTER_COMPONENT(WinFace);

namespace {

constexpr float kButtonsDelay = 0.5f;
constexpr float kBonusDelay = 0.5f;
constexpr float kBonusTickDelay = 1;

// Both pairs are written, so that nothing is left of a bonus that an earlier win offered.
void StoreBonus(const std::vector<MoneyEntry>& goods) {
    // With a single reward the second type becomes Max. With three, the third gets a row in the
    // window but no place in the stored bonus.
    const MoneyEntry second = goods.size() > 1 ? goods[1] : MoneyEntry{.type = eMoneyType::Max};
    GameManager& manager = GameManager::Instance();
    manager.WinBonusType = goods.at(0).type;
    manager.WinBonusAmount = goods.at(0).count;
    manager.WinBonusType2 = second.type;
    manager.WinBonusAmount2 = second.count;
}

}  // namespace

void ResultFace::Fields(FieldVisitor& field) {
    field("btnExit", btnExit);
    field.Optional("btnRetry", btnRetry);
    field.Optional("btnHowToPlay", btnHowToPlay);
    field("trigger", trigger);
}

void ResultFace::Present(std::string_view withTrigger) {
    if (btnHowToPlay) btnHowToPlay->onClick.Add(this, HowToPlayPopup::Open);
    Owner().SetActive(true);
    if (!withTrigger.empty()) Get<Animator>()->SetTrigger(withTrigger);
}

void WinFace::Fields(FieldVisitor& field) {
    ResultFace::Fields(field);
    field("btnTakeReward", btnTakeReward);
    field("btnWinBonusAD", btnWinBonusAD);
    field("btns_origin", btns_origin);
    field("moneyInfos", moneyInfos);
    field("WinBonusAdComplate", WinBonusAdComplate);
}

void WinFace::Offer(std::vector<MoneyEntry> goods) {
    rewards = std::move(goods);
    // Throws when there are more rewards than rows; spare rows are left as they are.
    for (size_t i = 0; i < rewards.size(); ++i) moneyInfos.at(i)->SetData(rewards[i], false);
    StoreBonus(rewards);
    btnTakeReward->onClick.Add(this, &WinFace::TakeReward);
    btnWinBonusAD->onClick.Add(this, &WinFace::AskForBonus);
}

void WinFace::TakeReward() {
    btnTakeReward->Owner().SetActive(false);
    for (const Ref<MoneyInfoItem>& row : moneyInfos) row->Check();
    After(Seconds(kButtonsDelay), [this] { btns_origin->SetActive(true); });
}

void WinFace::AskForBonus() {
    // Nothing here turns the button on again, so one face asks for one advert.
    btnWinBonusAD->SetInteractable(false);
    GameManager::Instance().ShowRewardAd(eAdsRewardType::WIN_BONUS);
}

void WinFace::ShowBonus(const MoneyInfoItem& rowTemplate) {
    WinBonusAdComplate->SetActive(true);
    StartRoutine(AddBonusRows(&rowTemplate));
}

// Takes a Ref because ShowBonus returns at the first wait, while the routine still needs the
// template.
Routine WinFace::AddBonusRows(Ref<const MoneyInfoItem> rowTemplate) {
    co_await Seconds(kBonusDelay);
    std::vector<Ref<MoneyInfoItem>> copies;
    for (const MoneyEntry& reward : rewards) {
        const Ref<Object> copy = rowTemplate->Owner().Clone(moneyInfos.front()->Owner().Parent());
        copies.emplace_back(copy->Get<MoneyInfoItem>())->SetData(reward, true);
    }
    SoundManager::Instance().PlaySFX("moneyinfo_open");

    // The ticks come 1.5 seconds after ShowBonus: 0.5 before the rows appear and 1 after.
    co_await Seconds(kBonusTickDelay);
    for (const Ref<MoneyInfoItem>& copy : copies) copy->Check();
}

}  // namespace InGame
