// The rewards for coming back: a 28-day calendar that forgives a missed day, a 7-day streak of chests that does not,
// and two chains of timed steps. A window left open over midnight keeps acting on the day it was opened.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/date_time.h"
#include "ui/windows/tabbed_window.h"

class Attendance28Item;
class Attendance7Item;
class AttendanceTimeItem;
class Button;
class Label;
struct Reward;

class AttendancePopup final : public TabbedWindow {
public:
    // The two calendars, as the advert bonus names them.
    static constexpr int kWeekCalendar = 7;
    static constexpr int kMonthCalendar = 28;

    // Shows what a claim on `date` gave, or else how long it is until the next one.
    static void ShowClaim(const std::optional<Reward>& reward, DateTime date);

    std::string path() const override { return "OutGame/Popup/AttendancePopup/AttendancePopup"; }
    void Init() override;
    void OnRefresh() override;
    void Fields(FieldVisitor& field) override;

    DateTime openDate;

private:
    void OnStep() override { Refresh_RemainTime(); }
    void BuildTimedSteps();
    void Refresh_Month();
    void Refresh_Week();
    void Refresh_ClaimButtons();
    void Refresh_RemainTime();

    // These two are about the calendar on show.
    std::optional<Reward> RunClaim(bool isOnlyCheck) const;
    bool IsBonusOpen() const;
    void Claim();
    void WatchAdvert();

    Ref<Toggle> tabAttend28, tabAttend7, tabAttendTime;
    Ref<Object> imgReddot28, imgReddot7, imgReddotTime;
    Ref<Object> pnlAttend28, pnlAttend7, pnlAttendTime, pnlTimeGrid, blockGet;
    Ref<Button> btnClose, btnOk, btnOkAd, btnInfoNormal, btnInfoSpecial, btnInfo7;
    Ref<Label> lblRemainTime;
    Ref<AttendanceTimeItem> originTimeItem;
    std::vector<Ref<Attendance28Item>> monthCells;
    std::vector<Ref<Attendance7Item>> weekCells;
    std::vector<Ref<AttendanceTimeItem>> timedSteps;
};
