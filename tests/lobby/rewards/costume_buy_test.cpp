/*
 * Tests the window that offers a single costume, paid with money or with an advert. Costing picks
 * a costume by currency and Offer opens the window with the same purchase call that the wardrobe
 * uses. The tests then compare ownership and money before and after.
 */
#include "engine/core/text_format.h"
#include "lobby/costume_shop/costume_buy_popup.h"
#include "lobby/rewards/rewards_test.h"
#include "lobby/wardrobe/costume_item.h"

namespace {

class CostumeBuyTest : public RewardsTest {
protected:
    // Takes the first costume on sale in that currency. It throws when there is none, as there
    // would be nothing for the reference to refer to.
    static const CostumeData& Costing(eMoneyType currency) {
        for (const CostumeData& costume : DataManagerQD::GetTable<CostumeData>()) {
            if (costume.IsShop && costume.BuyMoneyType == currency) return costume;
        }
        throw std::logic_error("no costume costs that");
    }
    void Offer(const CostumeData& costume) {
        // The callback keeps its own copy of the idx. The wait lets the window fade in before the
        // test goes on.
        Windows().Open<CostumeBuyPopup>()->SetData(costume.idx, [idx = costume.idx] { CostumeItem::Buy(idx); });
        RunSeconds(kFadeSeconds);
    }
};

TEST_F(CostumeBuyTest, ThePriceIsTakenOnceInItsOwnCurrencyAndTooLittleLeadsToTheShop) {
    for (const eMoneyType currency : {eMoneyType::GOLD, eMoneyType::GEM}) {
        const CostumeData& costume = Costing(currency);
        SetGold(0);
        SetGems(0);
        // Both purses were emptied, so the one filled here is the sole source of payment, and it
        // is one short.
        Profile().AddMoney(currency, costume.BuyMoneyValue - 1);
        Offer(costume);
        EXPECT_EQ(TextOf("lblPrice"), FormatNumber(costume.BuyMoneyValue, "N0"));
        EXPECT_EQ(Shows("imgPriceGold"), currency == eMoneyType::GOLD);
        Press("btnBuy");
        EXPECT_TRUE(Shows("ShopPopup"));
        EXPECT_FALSE(Profile().GetCostumeOwned(costume.idx));
        Dismiss();

        // Brings the purse to twice the price: with a price of 500, 499 + 501 = 1000. One purchase
        // leaves 500, while a second from the repeated taps would leave 0.
        Profile().AddMoney(currency, costume.BuyMoneyValue + 1);
        Offer(costume);
        Mash("btnBuy");
        EXPECT_TRUE(Profile().GetCostumeOwned(costume.idx));
        EXPECT_EQ(Profile().GetGold() + Profile().GetGem(), costume.BuyMoneyValue);
        EXPECT_FALSE(Shows("CostumeBuyPopup") || Shows("ShopPopup"));
        RunSeconds(1.5f);
    }
}

TEST_F(CostumeBuyTest, TheAdvertAppearsWhenTheCountdownEndsOnScreenAndStartsItAgain) {
    const CostumeData& costume = Costing(eMoneyType::GEM);
    const int gems = Profile().GetGem();
    Offer(costume);
    // After 590 of the countdown's 600 seconds, ten are left. The next 15 pass its end while the
    // window stays open.
    MoveClock(590);
    RunSeconds(0.1f);
    EXPECT_EQ(TextOf("lblCostumeAdTimer"), "00:10");
    EXPECT_FALSE(Shows("btnAd"));

    MoveClock(15);
    RunSeconds(0.1f);
    EXPECT_FALSE(Shows("costumeAdTimerOff"));
    WatchAdvert("btnAd");
    EXPECT_TRUE(Profile().GetCostumeOwned(costume.idx));
    // The advert pays for the costume, so the gems are untouched.
    EXPECT_EQ(Profile().GetGem(), gems);
    EXPECT_FALSE(Shows("CostumeBuyPopup"));

    // Watching the advert started the countdown again, so the next offer comes without one.
    Offer(Costing(eMoneyType::GOLD));
    EXPECT_FALSE(Shows("btnAd"));
}

}  // namespace
