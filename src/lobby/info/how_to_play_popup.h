// The illustrated guide: a few pages for each of four categories, which wrap round at both ends.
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
    Ref<Label> lblPageTitle, lblDesc;
    Ref<Image> imgPage;
    Ref<Button> btnPrev, btnNext, btnClose;
    Ref<Object> pnlDots;
    int idx = 0;
    const HowToPlayData* data = nullptr;

    // How the current page's dot stands out.
    float targetAniTime = 0.2f;
    Vec2 targetDotSize{20, 20};
    Color targetColor{1, 0, 0, 1};
    Curve targetEase;
};
