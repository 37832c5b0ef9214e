// One reward or price: the icon of its kind over its amount or name. It is the row of the goods window, and other
// windows place it with `<include template="OutGame/Goods/MoneyInfoItem"/>`.
#pragma once

#include "data/money_info.h"
#include "engine/scene/component.h"

class Image;
class KeyedAnimation;
class Label;

class MoneyInfoItem final : public Component {
public:
    void Fields(FieldVisitor& field) override;

    // Without `isTweening` it is simply there: no pop and no rays.
    void SetData(const MoneyEntry& goods, bool isTweening);
    // Ticks it as granted.
    void Check();

private:
    void ShowIcon(MoneyKey key);

    Ref<Object> imgGold, imgGem, imgTicket, imgTicket2, imgStamina, imgStamina3;
    Ref<Object> imgUserMatchEnergy, imgUserMatchTicket5, imgUserMatchTicket7, imgUserMatchTicket9;
    Ref<Image> imgIcon;
    Ref<Label> lblDesc, lblTwice;
    Ref<KeyedAnimation> dotAnimation_image, dotAnimation_text;
    Ref<Object> pnlEffect, check;
};
