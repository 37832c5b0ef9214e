/*
 * Connects the draw buttons of two tabbed pages to the profile's draw rules and keeps offers,
 * balances and cool-downs on screen. `Init` binds both pages and then refreshes; a click on a gem
 * or gold draw passes the granted picks to `GachaResultPopup`. `OnRefresh` rewrites balances and
 * offers, while `OnFrame` repeats only the part that time changes, about once a second. The
 * profile's time-limited draws take a flag that decides between asking and doing, so the same
 * calls serve the clicks and the red dots.
 */
#include "lobby/draw/gacha_popup.h"

#include "app/game_manager.h"
#include "app/time.h"
#include "data/data_manager.h"
#include "data/gstring.h"
#include "engine/core/text_format.h"
#include "engine/widgets/toggle.h"
#include "lobby/draw/gacha_button.h"
#include "lobby/draw/gacha_result_popup.h"
#include "lobby/odds/gacha_rate_popup.h"
#include "lobby/shop/shop_popup.h"
#include "profile/user_info.h"
#include "ui/windows/ui_manager.h"

REGISTER_COMPONENT(GachaPopup);

namespace {

using enum eGachaType;

constexpr int kMultiDrawCount = 10;
constexpr float kTimerSeconds = 1;

UserInfo& Profile() { return GameManager::Instance().userInfo(); }
DateTime Now() { return GameManager::Instance().Now(); }

// No picks means that `BuyDraw` has already opened the shop, so nothing is left to do. The type
// and count go along so that the result window can repeat the same draw.
void DrawForGems(eGachaType type, int count) {
    const std::optional<MoneyList> picks = GachaResultPopup::BuyDraw(type, count);
    if (picks) GachaResultPopup::Show(*picks, {.isRetry = true, .gachaType = type, .gachaCount = count});
}

// Unlike the gem draw, which is saved inside `BuyDraw`, this one has to save for itself. The
// default options leave the result window without a retry button.
void DrawForGold() {
    const std::optional<MoneyList> picks = Profile().RunGachaTimeReward_Gold(Now(), false);
    if (!picks) return;
    GachaResultPopup::Show(*picks);
    GameManager::Instance().Save();
    UIManager::Instance().Refresh();
}

// With `isOnlyCheck` it only answers whether the advert draw can be had now, as the red dots need;
// without it the draw is run.
bool DrawForAdvert(eGachaType type, bool isOnlyCheck) {
    return type == NORMAL ? Profile().RunGachaTimeReward_Ads(Now(), isOnlyCheck)
                          : Profile().RunGachaSpecialTimeReward_Ads(Now(), isOnlyCheck);
}

int AdvertDrawCount(eGachaType type) {
    const DataManager& data = DataManager::Instance();
    return (type == NORMAL ? data.meta_gachaTimeReward_AdsInfo : data.meta_gachaSpecialTimeReward_AdsInfo)
        .GetMoneyValue();
}

}  // namespace

void GachaPopup::Page::Fields(FieldVisitor& field) {
    field("tab", tab);
    field("background", background);
    field("content", content);
    field("drawOne", drawOne);
    field("drawTen", drawTen);
    field("drawAdvert", drawAdvert);
    field("btnRate", btnRate);
    field("redDots", redDots);
}

void GachaPopup::Fields(FieldVisitor& field) {
    field("normal", normal);
    field("special", special);
    field("drawGold", drawGold);
    field("btnGold", btnGold);
    field("btnGem", btnGem);
    field("btnClose", btnClose);
    field("lblGold", lblGold);
    field("lblGem", lblGem);
}

void GachaPopup::Init() {
    Bind(normal, NORMAL);
    Bind(special, SPECIAL);
    drawGold->btnDraw->onClick.Add(this, DrawForGold);
    btnGold->onClick.Add(this, [] { ShopPopup::Show(ShopPopup::kGoldTab); });
    btnGem->onClick.Add(this, [] { ShopPopup::Show(ShopPopup::kGemTab); });
    btnClose->onClick.Add(this, &GachaPopup::Close);
    OnRefresh();
}

void GachaPopup::Bind(const Page& page, eGachaType type) {
    // The change to off is ignored: the tab that comes on refreshes both pages, which also hides
    // the one that was left.
    page.tab->onChange.Add(this, [this](bool isOn) {
        if (isOn) OnRefresh();
    });
    page.drawOne->btnDraw->onClick.Add(this, [type] { DrawForGems(type, 1); });
    page.drawTen->btnDraw->onClick.Add(this, [type] { DrawForGems(type, kMultiDrawCount); });
    page.drawAdvert->btnDraw->onClick.Add(this, [type] { DrawForAdvert(type, false); });
    page.btnRate->onClick.Add(this, [type] { GachaRatePopup::Show(type); });
}

void GachaPopup::OnRefresh() {
    for (Label* label : lblGold) label->SetText(FormatNumber(Profile().GetGold(), "N0"));
    for (Label* label : lblGem) label->SetText(FormatNumber(Profile().GetGem(), "N0"));
    Refresh_Page(normal, NORMAL);
    Refresh_Page(special, SPECIAL);

    const MoneyOffer& goldOffer = DataManager::Instance().meta_gachaTimeReward_GoldInfo;
    drawGold->SetOffer(goldOffer.gain.GetMoneyValue(), FormatNumber(goldOffer.price.GetMoneyValue(), "N0"));
    OnRefresh_Timer();
}

void GachaPopup::Refresh_Page(const Page& page, eGachaType type) {
    const bool isOn = page.tab->IsOn();
    page.background->SetActive(isOn);
    page.content->SetActive(isOn);
    // A hidden page keeps its old offers; they are written again when its tab comes on.
    if (!isOn) return;

    page.drawOne->SetOffer(1, std::to_string(UserInfo::GetGachaPrice_Gem(type, 1)));
    page.drawTen->SetOffer(kMultiDrawCount, std::to_string(UserInfo::GetGachaPrice_Gem(type, kMultiDrawCount)));
    page.drawAdvert->SetOffer(AdvertDrawCount(type), GString::Get("UI_GetAdsReward"));
}

void GachaPopup::OnFrame() {
    timer += Time::deltaTime();
    if (timer <= kTimerSeconds) return;
    // Subtracting keeps the surplus, so the ticks do not drift: at 1.02 seconds, 0.02 count
    // towards the next one. After a frame of 3.5 seconds 2.5 remain, and the following frames
    // refresh again until the rest is used up.
    timer -= kTimerSeconds;
    OnRefresh_Timer();
}

// The gold offer belongs to the normal page, so its state is read only while that tab is on. The
// red dots of both pages are updated whichever tab is on.
void GachaPopup::OnRefresh_Timer() {
    if (normal.tab->IsOn()) {
        drawGold->SetAvailable(Profile().RunGachaTimeReward_Gold(Now(), true).has_value());
        drawGold->SetCoolDown(Profile().RemainGachaTimeReward_Gold(Now()));
        normal.drawAdvert->SetCoolDown(Profile().RemainGachaTimeReward_Ads(Now()));
    } else {
        special.drawAdvert->SetCoolDown(Profile().RemainGachaSpecialTimeReward_Ads(Now()));
    }
    for (Object* dot : normal.redDots) dot->SetActive(DrawForAdvert(NORMAL, true));
    for (Object* dot : special.redDots) dot->SetActive(DrawForAdvert(SPECIAL, true));
}

void GachaPopup::OnClose() { UIManager::Instance().Refresh(); }
