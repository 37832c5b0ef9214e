/*
 * Turns one granted bundle into a card: `Init` finds the unit by the entry's `sub`, dresses the
 * card by position and grade, then tells a whole unit from pieces.
 */
#include "lobby/draw/gacha_item.h"

#include "data/data_manager_qd.h"
#include "data/gstring.h"
#include "data/tables/unit_rows.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "lobby/units/unit_sprites.h"

REGISTER_COMPONENT(GachaItem);

void GachaItem::Fields(FieldVisitor& field) {
    field("lblName", lblName);
    field("lblPiece", lblPiece);
    field("imgPosition", imgPosition);
    field("imgPlate", imgPlate);
    field("imgFrameBg", imgFrameBg);
    field("imgFrameGrade", imgFrameGrade);
    field("imgFace", imgFace);
    field("imgGrade", imgGrade);
    field("imgNew", imgNew);
    field("imgPiece", imgPiece);
    field("fxTierA", fxTierA);
    field("fxTierS", fxTierS);
}

bool GachaItem::IsPick(const MoneyInfo& bundle) {
    return bundle.GetMoneyType() == eMoneyType::UNIT || bundle.GetMoneyType() == eMoneyType::UNIT_PIECE;
}

void GachaItem::Init(const MoneyInfo& pick) {
    if (pick == moneyInfo) return;
    // Stored even when it is no pick, so the next call is compared with the latest bundle; the
    // same pick twice in a row skips the lookups.
    moneyInfo = pick;
    if (!IsPick(pick)) return;

    const MoneyEntry entry = pick.GetValue();
    const UnitData& unit = DataManagerQD::GetTable<UnitData>().At(entry.sub);
    lblName->SetText(GString::Get(unit.Name));
    imgPosition->SetSprite(PositionBadge(unit.PositionType));
    imgPlate->SetSprite(GradePlate(unit.Grade));
    imgFrameBg->SetSprite(GradeBackground(unit.Grade));
    imgFrameGrade->SetSprite(GradeFrame(unit.Grade));
    imgGrade->SetSprite(GradeBadge(unit.Grade));
    imgFace->SetSprite(UnitFace(unit));

    // A `UNIT_PIECE` entry with a count of 30 shows the piece mark and "x30". For a `UNIT` the
    // text is set as well, but its label is hidden.
    const bool isNew = entry.type == eMoneyType::UNIT;
    imgNew->SetActive(isNew);
    imgPiece->SetActive(!isNew);
    lblPiece->Owner().SetActive(!isNew);
    lblPiece->SetText("x" + std::to_string(entry.count));
    fxTierA->SetActive(unit.Grade == eGrade::A);
    fxTierS->SetActive(unit.Grade == eGrade::S);
}
