/*
 * Shows a paged guide with four categories, one of whose tabs may be absent. Clicks only change
 * idx or the active tab; OnRefresh alone turns that state into a page and fills the widgets from
 * it. Because data remembers the page on show, repeated refreshes neither reload the picture nor
 * restart the dots' animation.
 */
#include "lobby/info/how_to_play_popup.h"

#include "data/data_manager.h"
#include "data/gstring.h"
#include "engine/tween/tween.h"
#include "engine/widgets/toggle.h"
#include "ui/windows/ui_manager.h"

REGISTER_COMPONENT(HowToPlayPopup);

namespace {

enum ControlType { kManual, kAuto, kRules, kUnitUpgrade };

constexpr Vec2 kDotSize{14, 14};
constexpr Color kDotColor{1, 1, 1, 1};

}  // namespace

void HowToPlayPopup::Fields(FieldVisitor& field) {
    field("tabManual", tabManual);
    field("tabAuto", tabAuto);
    field("tabRule", tabRule);
    field.Optional("tabUnitUpgrade", tabUnitUpgrade);
    field("lblPageTitle", lblPageTitle);
    field("lblDesc", lblDesc);
    field("imgPage", imgPage);
    field("btnPrev", btnPrev);
    field("btnNext", btnNext);
    field("btnClose", btnClose);
    field("pnlDots", pnlDots);
    field("targetAniTime", targetAniTime);
    field("targetDotSize", targetDotSize);
    field("targetColor", targetColor);
    field("targetEase", targetEase);
}

void HowToPlayPopup::Open() { UIManager::Instance().Open<HowToPlayPopup>(); }

void HowToPlayPopup::Init() {
    for (Toggle* tab : {tabManual, tabAuto, tabRule, tabUnitUpgrade}) {
        // The upgrade tab is an optional field, so its reference may be empty here and in
        // Category.
        if (!tab) continue;
        tab->onChange.Add(this, [this](bool isOn) {
            if (isOn) TurnTo(0);
        });
    }
    btnPrev->onClick.Add(this, [this] { TurnTo(idx - 1); });
    btnNext->onClick.Add(this, [this] { TurnTo(idx + 1); });
    btnClose->onClick.Add(this, &HowToPlayPopup::Close);
    OnRefresh();
}

int HowToPlayPopup::Category() const {
    if (tabUnitUpgrade && tabUnitUpgrade->IsOn()) return kUnitUpgrade;
    if (tabRule->IsOn()) return kRules;
    return tabAuto->IsOn() ? kAuto : kManual;
}

// Accepts a page one step outside the range at either end, since OnRefresh brings it back.
void HowToPlayPopup::TurnTo(int page) {
    idx = page;
    OnRefresh();
}

void HowToPlayPopup::OnRefresh() {
    const auto& categories = DataManager::Instance().GetHowToPlayDataDic();
    const auto category = categories.find(Category());
    if (category == categories.end()) return;  // a category without pages keeps the page shown
    const auto& pages = category->second;
    const int pageCount = static_cast<int>(pages.size());
    // With 3 pages, going back from the first gives (3 - 1) % 3 = 2, and going on from the last
    // gives (3 + 3) % 3 = 0.
    idx = (pageCount + idx) % pageCount;
    // These are pointers to the table's entries; data starts as null, so the first refresh gets
    // past this check.
    if (data == pages[idx]) return;

    data = pages[idx];
    imgPage->SetSprite(Sprite::Find("Texture/HowToPlay/" + data->Sprite));
    lblPageTitle->SetText(GString::Get(data->Name));
    lblDesc->SetText(GString::Get(data->Desc));
    ShowDots(pageCount);
}

void HowToPlayPopup::ShowDots(int pageCount) {
    while (pnlDots->ChildCount() < pageCount) pnlDots->Child(0)->Clone(pnlDots);
    // Goes over all the dots, not just pageCount of them, to hide those left from a longer
    // category. The first dot is the pattern for clones, so the panel needs at least one.
    for (int page = 0; page < pnlDots->ChildCount(); ++page) {
        Object& dot = *pnlDots->Child(page);
        dot.SetActive(page < pageCount);
        Tween::Resize(dot, page == idx ? targetDotSize : kDotSize, targetAniTime).Ease(targetEase).Unscaled();
        Tween::Tint(*dot.Get<Image>(), page == idx ? targetColor : kDotColor, targetAniTime).Unscaled();
    }
}
