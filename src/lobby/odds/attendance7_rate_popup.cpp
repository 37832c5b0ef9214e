/*
 * Fills one row per day of the streak with icons, amounts and percentages worked out from the
 * table's weights. Everything is written once in Init, where the popup hands each table row to the
 * item for its day.
 */
#include "lobby/odds/attendance7_rate_popup.h"

#include "data/data_manager_qd.h"
#include "data/tables/reward_rows.h"
#include "engine/core/text_format.h"
#include "engine/widgets/button.h"
#include "lobby/odds/odds_table.h"

REGISTER_COMPONENT(Attendance7RateItem);
REGISTER_COMPONENT(Attendance7RatePopup);

namespace {

Sprite IconOf(const AttendanceChoice& choice) {
    // The sub type is read as a kind of draw, and the result matters only for tickets.
    const bool isSilver = choice.SubMoneyType == ToInt(eGachaType::NORMAL);
    switch (choice.MoneyType) {
        case eMoneyType::GOLD: return Sprite::Find("UI_Common/IconCoin");
        case eMoneyType::GEM: return Sprite::Find("UI_Common/IconGem");
        case eMoneyType::TICKET:
            return Sprite::Find("UI_Common", isSilver ? "IconSmallTicketSilver" : "IconSmallTicketGold");
        default: return {};
    }
}

}  // namespace

void Attendance7RateItem::Fields(FieldVisitor& field) {
    field("lblDay", lblDay);
    field("imgIcons", imgIcons);
    field("lblValues", lblValues);
    field("lblRates", lblRates);
}

void Attendance7RateItem::SetData(const Attendance7Data& day) {
    int total = 0;
    // The sum is needed before the first label, as each share is taken of the whole: weights 50,
    // 30 and 20 give 50%, 30% and 20%.
    for (const AttendanceChoice& choice : day.Choices) total += choice.Rate;

    // The idx counts from 0, the label from 1.
    lblDay->SetText(std::to_string(day.idx + 1));
    // Choice i uses icon, value and rate i, so each widget list must be at least as long as the
    // choices.
    for (size_t i = 0; i < day.Choices.size(); ++i) {
        const AttendanceChoice& choice = day.Choices[i];
        imgIcons.at(i)->SetSprite(IconOf(choice));
        lblValues.at(i)->SetText(FormatNumber(choice.Value, "N0"));
        lblRates.at(i)->SetText(OddsText(choice.Rate, total));
    }
}

void Attendance7RatePopup::Fields(FieldVisitor& field) {
    field("btnClose", btnClose);
    field("itemList", itemList);
}

void Attendance7RatePopup::Init() {
    btnClose->onClick.Add(this, &Attendance7RatePopup::Close);
    // The idx picks the item, so the order of the table's rows does not matter, but each idx must
    // lie within the list.
    for (const Attendance7Data& day : DataManagerQD::GetTable<Attendance7Data>()) itemList.at(day.idx)->SetData(day);
}
