// The illustrated guide to the game: a few pages each on manual control, automatic control, the rules and upgrades.
#pragma once

#include "engine/core/color.h"
#include "engine/tween/curve.h"
#include "ui/windows/ui_element.h"

class Button;
class Image;
class Label;
class Toggle;
struct HowToPlayData;

class HowToPlayPopup final : public DismissibleWindow {
public:
    static void Open();

    std::string path() const override { return "OutGame/Popup/HowToPlayPopup"; }
    void Init() override;
    void OnRefresh() override;
    void Fields(FieldVisitor& field) override;

private:
    int Category() const;
    void TurnTo(int page);
    void ShowDots(int pageCount);

    Ref<Toggle> tabManual, tabAuto, tabRule, tabUnitUpgrade;
    Ref<Label> lblName, lblDesc;
    Ref<Image> imgPicture;
    Ref<Button> btnPrev, btnNext, btnClose;

    // How the dot of the page that is shown stands out.
    Ref<Object> pnlDots;
    float targetAniTime = 0.2f;
    Vec2 targetDotSize{20, 20};
    Color targetColor{1, 0, 0, 1};
    Curve targetEase;

    int idx = 0;
    const HowToPlayData* data = nullptr;
};
