// One card of a draw's result: a new unit, or some pieces of one that the player has.
#pragma once

#include "data/money_info.h"
#include "engine/scene/component.h"

class Image;
class Label;

class GachaItem final : public Component {
public:
    void Fields(FieldVisitor& field) override;

    // Whether the bundle is something that a card can show.
    static bool IsPick(const MoneyInfo& bundle);
    // Any other bundle leaves the card as it is.
    void Init(const MoneyInfo& pick);

private:
    Ref<Label> lblName, lblPiece;
    Ref<Image> imgPosition, imgPlate, imgFrameBg, imgFrameGrade, imgFace, imgGrade;
    Ref<Object> imgNew, imgPiece, fxTierA, fxTierS;
    MoneyInfo moneyInfo;
};
