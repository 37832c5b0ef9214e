// The tiles of the shop: an offer with its price, an optional badge and a "hot" mark. A tile keeps the first action
// that it is given and is only redrawn when what it shows has changed.
#pragma once

#include <string>

#include "engine/scene/component.h"

class Button;
class Label;

struct ShopOffer {
    bool operator==(const ShopOffer&) const = default;

    int idx = -1;
    std::string rateStr;  // the badge; empty for none
    std::string descStr;
    std::string priceStr;
    bool isHot = false;
    bool interactable = false;
};

class ShopItem : public Component {
public:
    void Fields(FieldVisitor& field) override;

    void SetItem(const ShopOffer& offer, Callback onClick);

protected:
    virtual void Draw(const ShopOffer& offer);

private:
    void OnStart() override;

    Ref<Button> btnBg;
    Ref<Label> lblRate, lblDesc, lblPrice;
    Ref<Object> imgHot;
    ShopOffer shown;
    Callback clickAction;
};

// It sparkles while it can be bought.
class ShopGoldItem final : public ShopItem {
public:
    void Fields(FieldVisitor& field) override;

private:
    void Draw(const ShopOffer& offer) override;

    Ref<Object> pnlEffect;
};

class ShopCostumeItem final : public ShopItem {};
