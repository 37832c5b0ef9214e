/*
 * Checks the goods window, the shop and the advert slots by what they draw and by what a tap
 * leaves in the profile. The goods window is the common end of a purchase or an advert, so its
 * rows, its close action and the redrawing of the windows below it are tested on their own first.
 * Short runs of the clock let a window finish opening before it is tapped.
 */
#include "data/data_manager.h"
#include "data/data_manager_qd.h"
#include "data/gstring.h"
#include "data/tables/costume_rows.h"
#include "drive/sight.h"
#include "engine/core/text_format.h"
#include "engine/io/wall_clock.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/button.h"
#include "lobby/goods/money_info_popup.h"
#include "lobby/shop/ads_time_reward_popup.h"
#include "lobby/shop/shop_popup.h"
#include "services/services_test.h"

namespace {

using drive::IsPresent;

class ShopTest : public ServicesTest {
protected:
    static bool IsUsable(std::string_view path) { return Service<Scenes>().Find(path)->Get<Button>()->Interactable(); }
};

TEST_F(ShopTest, AGoodsRowShowsTheIconAndCaptionOfItsKind) {
    using enum eMoneyType;
    const std::string costume = GString::Get(DataManagerQD::GetTable<CostumeData>().At(3).Name);
    // A key, the icon that must be lit, and the caption. Gold and gems get a thousands separator,
    // tickets a name and a plain number, and a costume its name without a count.
    const std::tuple<MoneyKey, std::string, std::string> cases[] = {
        {{GOLD}, "imgGold", "12,500"},
        {{GEM}, "imgGem", "12,500"},
        {{TICKET, 0}, "imgTicket", "Silver Ticket 12500"},
        {{TICKET, 1}, "imgTicket2", "Gold Ticket 12500"},
        {{COSTUME, 3}, "imgIcon", costume},
        {{UNIT_PIECE, 2}, "", "12500"},
        {{STAMINA, 1}, "imgStamina", ""},
        {{STAMINA, 3}, "imgStamina3", ""},
        {{USERMATCH_TICKET9}, "imgUserMatchTicket9", ""},
    };
    for (const auto& [key, icon, caption] : cases) {
        MoneyInfoPopup::Show(MoneyInfo(key, 12500));
        const Ref<Object> row = Service<Scenes>().Find("Goods0");
        std::string shown;
        // Joins the names of the lit icons. The row is used again for the next case, so an icon
        // left on from the last one would make the name too long, and an empty result means that
        // none is lit.
        for (const auto& child : row->Find("Icons")->Children()) shown += child->Active() ? child->Name() : "";
        EXPECT_EQ(shown, icon);
        EXPECT_EQ(row->Find("lblDesc")->Get<Label>()->Text(), caption);
    }
}

TEST_F(ShopTest, RefillingTheGoodsWindowKeepsSpareRowsAndOnlyTheLastCloseAction) {
    std::string closed;
    // Three calls fill the same window: the first needs two rows, the second one, the third none.
    MoneyInfoPopup::Show(MoneyInfo(eMoneyType::GOLD, 1) + MoneyInfo(eMoneyType::GEM, 2), [&] { closed += "a"; });
    MoneyInfoPopup::Show(MoneyInfo(eMoneyType::GEM, 3));
    MoneyInfoPopup::Show(MoneyList{}, [&] { closed += "b"; });
    RunSeconds(0.6f);
    EXPECT_EQ(TextOf("Goods0"), "3");
    // Still the text of the first call, for the spare row is neither removed nor cleared.
    EXPECT_EQ(TextOf("Goods1"), "2");
    Tap("btnOk");
    // The first action was dropped when the window was filled again, so closing runs just the
    // last.
    EXPECT_EQ(closed, "b");
}

TEST_F(ShopTest, ClosingTheGoodsWindowRedrawsTheWindowsBelowBeforeItsCloseAction) {
    ShopPopup::Show(ShopPopup::kGoldTab);
    RunSeconds(0.4f);
    std::string seen;
    // The label is read while the action runs. The gold is added after the window has opened, so
    // the new amount is seen only if the shop was redrawn before the action.
    MoneyInfoPopup::Show(MoneyInfo(eMoneyType::GOLD, 700), [&] { seen = TextOf("ShopPopup/lblGold"); });
    Profile().AddGold(700, false);
    RunSeconds(0.4f);
    Tap("btnOk");
    EXPECT_EQ(seen, FormatNumber(Profile().GetGold(), "N0"));
}

TEST_F(ShopTest, GemsExactlyEqualToThePriceBuyAndThenGreyTheTiles) {
    const DataManager::GoldPack pack = DataManager::Instance().meta_shopList[1];
    Profile().gold = 0;
    // One gem short of the price in free gems, and one paid gem to make it up: the purchase works
    // only if both are counted.
    Profile().gem = pack.gemPrice - 1;
    Profile().paidGem = 1;
    ShopPopup::Show(ShopPopup::kGemTab);
    RunSeconds(0.4f);
    EXPECT_TRUE(IsPresent("Offer2/pnlEffect"));
    EXPECT_FALSE(IsUsable("Offer3/btnBg"));

    Tap("Offer2/btnBg");
    // Loads the profile again, so the checks below see what the purchase has saved.
    Game().Load();
    EXPECT_EQ(Profile().gold, pack.gold);
    EXPECT_EQ(Profile().GetGem(), 0);
    EXPECT_TRUE(IsOpen<MoneyInfoPopup>());
    EXPECT_FALSE(IsUsable("Offer1/btnBg"));
    EXPECT_THAT(analytics.Take(), IsEmpty());
}

TEST_F(ShopTest, AnAdvertSlotCountsDownToMidnightAndReturns) {
    // Ten seconds before midnight. Opening the window, the advert and the taps use up some of
    // them, which leaves the slot at 6.
    Service<WallClock>().SetLocalNow(Game().Now().Date().AddDays(1).AddSeconds(-10));
    Windows().Open<AdsTimeRewardPopup>();
    RunSeconds(0.4f);
    Tap("Slot2/btnGetReward");
    WatchAdvert();
    Tap("btnOk");
    EXPECT_FALSE(IsPresent("Slot2/btnGetReward"));
    EXPECT_TRUE(IsPresent("Slot2/pnlGet"));
    EXPECT_EQ(TextOf("Slot2/lblRemainTime"), "00:00:06");
    // Taking one slot leaves its neighbour open.
    EXPECT_TRUE(IsPresent("Slot1/btnGetReward"));

    // Longer than the 6 seconds shown, so midnight passes with the window open.
    RunSeconds(7.5f);
    EXPECT_TRUE(IsPresent("Slot2/btnGetReward"));
    EXPECT_FALSE(IsPresent("Slot2/pnlGet"));
}

TEST_F(ShopTest, TheCostumeSlotIsSpentOnceEveryCostumeIsOwned) {
    const int count = DataManagerQD::GetTable<CostumeData>().Count();
    // With nothing left to win, the slot counts as taken though no advert was watched.
    for (int costume = 0; costume < count; ++costume) Profile().SetCostumeOwned(costume, true);
    Windows().Open<AdsTimeRewardPopup>();
    RunSeconds(0.4f);
    EXPECT_EQ(TextOf("Slot6/lblDesc"), std::to_string(count) + " / " + std::to_string(count));
    EXPECT_TRUE(IsPresent("Slot6/pnlGet"));
    EXPECT_FALSE(IsUsable("Slot6/btnGetReward"));
}

TEST_F(ShopTest, TheGoodsWindowTurnsTheShorterWayAndTrailsItsFront) {
    const Ref<MoneyInfoPopup> window = Windows().Open<MoneyInfoPopup>();
    const Ref<Object> front = Build("<object pos='100,0' rotation='300'/>");
    // A rotation of 300 is 60 the short way round. At 120 a second, a quarter of a second turns
    // the window by 30, so it ends at -30 and not at 30.
    window->UpdateTransform(*front, 10, 2, 0.25f, 120);
    // Brings the angle into the range from -180 to 180, so 330 and -30 count as the same.
    EXPECT_NEAR(std::remainder(window->Owner().WorldRotation(), 360), -30, 0.01);
    EXPECT_NEAR(window->Owner().Position().x, 100, 0.01);
    EXPECT_NEAR(window->Owner().Position().y, 10, 0.01);
}

}  // namespace
