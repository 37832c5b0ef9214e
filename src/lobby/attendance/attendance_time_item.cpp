/*
 * Draws one timed reward step and handles its two claim buttons. Setup binds the widget to a table
 * row and draws it; after that KeepFresh redraws it about once a second, so the countdown runs
 * down and the cover lifts without a call from outside. Each redraw asks AttendanceTimeUtil afresh
 * what is taken and how long is left, and a free claim goes back through its Take.
 */
#include "lobby/attendance/attendance_time_item.h"

#include "app/game_manager.h"
#include "data/data_manager.h"
#include "engine/widgets/button.h"
#include "lobby/attendance/attendance_time_util.h"
#include "profile/device_countdown.h"

REGISTER_COMPONENT(AttendanceTimeItem);

namespace {

constexpr float kRefreshSeconds = 1;

// The gem or the gold steps, whichever this one is among.
const DataManager::Rows<AttendanceTimeData>& ChainOf(int idx) {
    // Both chains share one table and one run of idx values; a row that is not gem counts as gold.
    const DataManager& data = DataManager::Instance();
    const bool isGem = DataManagerQD::GetTable<AttendanceTimeData>().At(idx).MoneyType == eMoneyType::GEM;
    return isGem ? data.AttendanceTimeGemData : data.AttendanceTimeGoldData;
}

}  // namespace

void AttendanceTimeItem::Fields(FieldVisitor& field) {
    field("imgGem", imgGem);
    field("imgGold", imgGold);
    field("imgDimmed", imgDimmed);
    field("imgArrow", imgArrow);
    field("imgLast", imgLast);
    field("btnCoolTime", btnCoolTime);
    field("rewardFreeOn", rewardFreeOn);
    field("rewardFreeOff", rewardFreeOff);
    field("rewardAdOn", rewardAdOn);
    field("rewardAdOff", rewardAdOff);
    field("lblValue", lblValue);
    field("lblCoolTime", lblCoolTime);
    field("btnFree", btnFree);
    field("btnAd", btnAd);
}

void AttendanceTimeItem::Setup(int step) {
    idx = step;
    const AttendanceTimeData& row = DataManagerQD::GetTable<AttendanceTimeData>().At(idx);
    imgGem->SetActive(row.MoneyType == eMoneyType::GEM);
    imgGold->SetActive(row.MoneyType == eMoneyType::GOLD);
    lblValue->SetText(std::to_string(row.Value));

    const bool isFree = row.AddType == "FREE";
    btnFree->Owner().SetActive(isFree);
    btnAd->Owner().SetActive(row.AddType == "AD");
    imgArrow->SetActive(!isFree);
    btnFree->onClick.Set(this, [this] { ClaimFree(); });
    btnAd->onClick.Set(this, [this] { ClaimForAdvert(); });
    Refresh();
}

bool AttendanceTimeItem::IsReady() const {
    // The first test spares a chain's opening step from asking about idx - 1, which need not be a
    // step of the same chain.
    return ChainOf(idx).front()->idx == idx || AttendanceTimeUtil::IsAdded(idx - 1);
}

void AttendanceTimeItem::Refresh() {
    const bool isTaken = AttendanceTimeUtil::IsAdded(idx);
    for (Object* available : {rewardFreeOn, rewardAdOn}) available->SetActive(!isTaken);
    for (Object* taken : {rewardFreeOff, rewardAdOff}) taken->SetActive(isTaken);
    imgDimmed->SetActive(!isTaken && !IsReady());

    // A step whose predecessor is not taken also gets 0, since the wait counts from that claim, so
    // the cover alone marks it as locked.
    const int secondsLeft = isTaken ? 0 : AttendanceTimeUtil::RemainTimeSeconds(idx);
    btnCoolTime->SetActive(secondsLeft > 0);
    lblCoolTime->SetText(" " + CountdownText(secondsLeft));
    imgLast->SetActive(ChainOf(idx).back()->idx == idx);
}

Routine AttendanceTimeItem::KeepFresh() {
    while (true) {
        // The routine starts when the object is enabled, which may be before Setup. Until a step
        // is set it idles frame by frame, as Refresh would otherwise look up row -1.
        if (idx != kNoStep) {
            Refresh();
            co_await Seconds(kRefreshSeconds);
        }
        co_await NextFrame();
    }
}

void AttendanceTimeItem::ClaimFree() const {
    // A second tap finds the claim that the first one recorded and pays nothing more.
    if (!AttendanceTimeUtil::IsAdded(idx)) AttendanceTimeUtil::Take(idx);
}

void AttendanceTimeItem::ClaimForAdvert() const {
    // Both tests come before the advert, so none is shown from here for a step that is taken or
    // still waiting. Nothing is granted at this point; idx goes along with the request to name the
    // step.
    if (AttendanceTimeUtil::IsAdded(idx) || AttendanceTimeUtil::RemainTimeSeconds(idx) > 0) return;
    GameManager::Instance().ShowRewardAd(eAdsRewardType::ATTENDANCETIMEREWARD, idx);
}
