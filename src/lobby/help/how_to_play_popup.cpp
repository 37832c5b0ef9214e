/*
 * Runs an illustrated guide in which the tabs pick a category and the arrows a page within it.
 * Both set idx through TurnTo, after which OnRefresh wraps it, looks the page up and redraws
 * picture, texts and dots. The page last drawn stays in data, so a refresh that lands on it again
 * changes nothing.
 */
#include "lobby/help/how_to_play_popup.h"

#include "data/data_manager.h"
#include "data/gstring.h"
#include "engine/tween/tween.h"
#include "engine/widgets/toggle.h"
#include "ui/windows/ui_manager.h"

REGISTER_COMPONENT(HowToPlayPopup);

namespace {

enum Categories { kManual, kAuto, kRules, kUpgrades };
constexpr Vec2 kDotSize{14, 14};

}  // namespace

void HowToPlayPopup::Fields(FieldVisitor& field) {
    field("tabManual", tabManual);
    field("tabAuto", tabAuto);
    field("tabRule", tabRule);
    field.Optional("tabUnitUpgrade", tabUnitUpgrade);
    field("lblName", lblName);
    field("lblDesc", lblDesc);
    field("imgPicture", imgPicture);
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
    for (const Ref<Toggle>& tab : {tabManual, tabAuto, tabRule, tabUnitUpgrade}) {
        if (!tab) continue;
        // A tab going off is ignored, so a switch of tabs causes one turn to the first page and
        // not two.
        tab->onChange.Add(this, [this](bool isOn) {
            if (isOn) TurnTo(0);
        });
    }
    btnPrev->onClick.Add(this, [this] { TurnTo(idx - 1); });
    btnNext->onClick.Add(this, [this] { TurnTo(idx + 1); });
    btnClose->onClick.Add(this, &HowToPlayPopup::Close);
    OnRefresh();
}

void HowToPlayPopup::TurnTo(int page) {
    idx = page;
    OnRefresh();
}

// Manual is the fallback, so it also answers when no tab is on.
int HowToPlayPopup::Category() const {
    if (tabUnitUpgrade && tabUnitUpgrade->IsOn()) return kUpgrades;
    if (tabRule->IsOn()) return kRules;
    return tabAuto->IsOn() ? kAuto : kManual;
}

void HowToPlayPopup::OnRefresh() {
    const auto& pages = DataManager::Instance().GetHowToPlayDataDic().at(Category());
    const int pageCount = static_cast<int>(pages.size());
    // Adding pageCount first keeps the remainder from going negative: with 4 pages, -1 becomes 3
    // and 4 becomes 0. The list must not be empty.
    idx = (pageCount + idx) % pageCount;
    if (data == pages[idx]) return;

    data = pages[idx];
    imgPicture->SetSprite(Sprite::Load("Texture/HowToPlay/" + data->Sprite));
    lblName->SetText(GString::Get(data->Name));
    lblDesc->SetText(GString::Get(data->Desc));
    ShowDots(pageCount);
}

void HowToPlayPopup::ShowDots(int pageCount) {
    while (pnlDots->ChildCount() < pageCount) pnlDots->Child(0)->Clone(pnlDots);
    // Surplus dots are switched off, not removed: after 5 pages, a category of 3 leaves two of
    // them inactive for later use.
    for (int i = 0; i < pnlDots->ChildCount(); ++i) {
        Object& dot = *pnlDots->Child(i);
        dot.SetActive(i < pageCount);
        Tween::Resize(dot, i == idx ? targetDotSize : kDotSize, targetAniTime).Ease(targetEase).Unscaled();
        Tween::Tint(*dot.Get<Image>(), i == idx ? targetColor : Color{}, targetAniTime).Unscaled();
    }
}
