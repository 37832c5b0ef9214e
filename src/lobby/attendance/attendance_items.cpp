/*
 * Fills the day cells of the attendance calendars. SetItem sets the marks peculiar to its kind of
 * cell, and leaves the icon and caption to ShowReward and the number, frame and wiggle to ShowDay.
 * ShowDay keeps the last day it drew, so that a refresh with nothing new leaves the animation
 * running.
 */
#include "lobby/attendance/attendance_items.h"

#include "data/enums/gacha_type.h"
#include "data/gstring.h"
#include "engine/core/text_format.h"
#include "engine/tween/keyed_animation.h"
#include "engine/widgets/label.h"

REGISTER_COMPONENT(Attendance28Item);
REGISTER_COMPONENT(Attendance7Item);

namespace {

constexpr int kDaysPerWeek = 7;
// Both tickets share one money type; the gacha type in the key tells them apart.
constexpr MoneyKey kSilverTicket{eMoneyType::TICKET, ToInt(eGachaType::NORMAL)};
constexpr MoneyKey kGoldTicket{eMoneyType::TICKET, ToInt(eGachaType::SPECIAL)};

std::string Caption(const MoneyEntry& reward, bool countsTickets) {
    if (reward.type != eMoneyType::TICKET) return FormatNumber(reward.count, "N0");
    // A ticket that is not silver is named as gold. For two tickets the 28-day cell adds the 2,
    // while the 7-day cell gives the name alone.
    const std::string name = GString::Get(reward.Key() == kSilverTicket ? "TICKET_SILVER" : "TICKET_GOLD");
    return countsTickets ? name + " " + std::to_string(reward.count) : name;
}

}  // namespace

void AttendanceItem::Fields(FieldVisitor& field) {
    field("lblDay", lblDay);
    field("lblDesc", lblDesc);
    field("imgGold", imgGold);
    field("imgGem", imgGem);
    field("imgTicket", imgTicket);
    field("imgTicket2", imgTicket2);
    field("imgSelect", imgSelect);
    field("pnlEffect", pnlEffect);
    field("wiggle", wiggle);
}

void AttendanceItem::ShowDay(const AttendanceDay& day) {
    // shown starts with idx -1, so a cell's first real day differs from it and gets drawn.
    if (day == shown) return;
    shown = day;
    const int number = day.idx + 1;
    lblDay->SetText(std::to_string(number));
    // Marks the end of each week: idx 6 is day 7 and idx 13 is day 14.
    imgSelect->SetActive(number % kDaysPerWeek == 0);
    // A claim clears isReady, which makes the day differ from shown, so the wiggle is rewound
    // here.
    day.isReady ? wiggle->Restart() : wiggle->Rewind();
}

void AttendanceItem::ShowReward(const MoneyEntry& reward, bool countsTickets) {
    // The four conditions exclude one another, so at most one icon is lit.
    imgGold->SetActive(reward.type == eMoneyType::GOLD);
    imgGem->SetActive(reward.type == eMoneyType::GEM);
    imgTicket->SetActive(reward.Key() == kSilverTicket);
    imgTicket2->SetActive(reward.Key() == kGoldTicket);
    lblDesc->SetText(Caption(reward, countsTickets));
}

void Attendance28Item::Fields(FieldVisitor& field) {
    AttendanceItem::Fields(field);
    field("imgCheck", imgCheck);
}

void Attendance28Item::SetItem(const AttendanceDay& day, const MoneyInfo& reward) {
    ShowReward(reward.GetValue(), true);
    imgCheck->SetActive(day.isGot);
    pnlEffect->SetActive(day.isReady);
    ShowDay(day);
}

void Attendance7Item::Fields(FieldVisitor& field) {
    AttendanceItem::Fields(field);
    field("imgOpen", imgOpen);
    field("imgSealed", imgSealed);
}

void Attendance7Item::SetItem(const AttendanceDay& day, const MoneyInfo* reward) {
    // Without a reward the icon and caption are left as they were.
    if (reward) ShowReward(reward->GetValue(), false);
    imgOpen->SetActive(day.isGot);
    imgSealed->SetActive(!day.isGot);
    // An opened chest keeps its effect, unlike a claimed day of the 28-day calendar.
    pnlEffect->SetActive(day.isGot || day.isReady);
    ShowDay(day);
}
