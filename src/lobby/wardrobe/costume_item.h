// A cell of the wardrobe. A tap puts its costume on the selected member or takes it off, or offers it for sale.
#pragma once

#include "ui/list/scroll_item.h"

class Button;
class Image;
class Label;
struct CostumeData;
struct UserUnitInfo;

class CostumeItem final : public ScrollItem {
public:
    void SetData(int index, const Options& optionList) override;
    void Fields(FieldVisitor& field) override;

    // What the purchase window's buy button does. When money is short it opens the shop.
    static void Buy(int idx);

private:
    // The lobby's selected member, or null.
    UserUnitInfo* unitInfo() const;
    void Setup(const CostumeData& costume, UserUnitInfo& unit);
    void OnClick_btnItem();

    Ref<Object> imgBaseBG, imgBaseCover, imgUse, imgDisable;
    Ref<Image> imgIcon;
    Ref<Label> lblName;
    std::vector<Ref<Image>> imgRayTargetList;  // the usual face, then that of the member's own outfit
    Ref<Button> btnCostume;
    int costumeIdx = -1;
};
