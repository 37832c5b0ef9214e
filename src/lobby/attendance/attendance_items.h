// The day cells of the two attendance calendars. A cell of the 28-day calendar always shows its reward; one of the
// 7-day streak is a chest that shows what it held once it is open.
#pragma once

#include "data/money_info.h"
#include "engine/scene/component.h"

class KeyedAnimation;
class Label;

struct AttendanceDay {
    int idx = -1;
    bool isGot = false;
    bool isReady = false;

    bool operator==(const AttendanceDay&) const = default;
};

class AttendanceItem : public Component {
public:
    void Fields(FieldVisitor& field) override;

protected:
    // The day's number and frame, and the wiggle of the day that is ready. An unchanged day wiggles on undisturbed.
    void ShowDay(const AttendanceDay& day);
    void ShowReward(const MoneyEntry& reward, bool countsTickets);

    Ref<Object> pnlEffect;

private:
    Ref<Label> lblDay, lblDesc;
    Ref<Object> imgGold, imgGem, imgTicket, imgTicket2, imgSelect;
    Ref<KeyedAnimation> wiggle;
    AttendanceDay shown;
};

class Attendance28Item final : public AttendanceItem {
public:
    void Fields(FieldVisitor& field) override;
    void SetItem(const AttendanceDay& day, const MoneyInfo& reward);

private:
    Ref<Object> imgCheck;
};

class Attendance7Item final : public AttendanceItem {
public:
    void Fields(FieldVisitor& field) override;
    // There is no reward for a day that the streak has not reached.
    void SetItem(const AttendanceDay& day, const MoneyInfo* reward);

private:
    Ref<Object> imgOpen, imgSealed;
};
