/*
 * Works out from the profile's list of claims which steps are taken and how long the next one must
 * wait, and adds new claims to that list. A claim does double duty: its presence marks its step as
 * taken, and its date starts the wait of the step after it.
 */
#include "lobby/attendance/attendance_time_util.h"

#include <algorithm>

#include "app/game_manager.h"
#include "data/data_manager_qd.h"
#include "data/tables/reward_rows.h"
#include "lobby/goods/money_info_popup.h"
#include "profile/device_countdown.h"
#include "profile/user_info.h"
#include "ui/windows/ui_manager.h"

namespace {

const AttendanceTimeData& StepAt(int idx) { return DataManagerQD::GetTable<AttendanceTimeData>().At(idx); }

// The pointer leads into the profile's own vector, so use it at once: the push_back in Take can
// invalidate it.
const AttendanceTimeClaim* ClaimOf(int idx) {
    const auto& claims = GameManager::Instance().userInfo().addedAttenTimeList;
    const auto claim = std::ranges::find(claims, idx, &AttendanceTimeClaim::idx);
    return claim == claims.end() ? nullptr : &*claim;
}

}  // namespace

bool AttendanceTimeUtil::IsAdded(int idx) { return ClaimOf(idx) != nullptr; }

int AttendanceTimeUtil::RemainTimeSeconds(int idx) {
    const AttendanceTimeClaim* previous = ClaimOf(idx - 1);
    return previous ? SecondsLeft(previous->date, StepAt(idx).Timer) : 0;
}

// Take does not look for an earlier claim, so the caller must check IsAdded first, or the goods
// are paid twice.
void AttendanceTimeUtil::Take(int idx) {
    GameManager& game = GameManager::Instance();
    const MoneyInfo bundle(StepAt(idx).MoneyType, StepAt(idx).Value);
    game.userInfo().addedAttenTimeList.push_back({idx, DeviceDateText()});
    game.userInfo().AddMoney(bundle);
    MoneyInfoPopup::Show(bundle);
    game.Save();
    UIManager::Instance().Refresh();
}
