/*
 * Follows unit draws from payment or advert through the reveal to the cards, and checks the odds
 * windows beside them. SitThroughReveal taps through a draw and counts its cards, while tests of
 * the reveal itself call GachaResultPopup::Show with fixed rewards and step the time. Draws
 * limited to one a day are brought back with MoveToMidnight. Payments are checked against the
 * tables' prices, with just enough or one too little in the purse.
 */
#include "lobby/draw/gacha_result_popup.h"
#include "lobby/odds/odds_table.h"
#include "lobby/rewards/rewards_test.h"
#include "support/recorded_audio.h"

namespace {

using enum eMoneyType;

class DrawTest : public RewardsTest {
protected:
    static int UnitOfGrade(eGrade grade) {
        for (const UnitData& unit : DataManagerQD::GetTable<UnitData>()) {
            if (unit.Grade == grade) return unit.idx;
        }
        throw std::logic_error("no unit of that grade");
    }
    // Five pieces of the first unit of that grade, which a card later shows as "x5".
    static MoneyInfo Pieces(eGrade grade) { return {{UNIT_PIECE, UnitOfGrade(grade)}, 5}; }

    // Clears the save marks on the live profile itself before writing it out. Without this, two
    // equal profiles saved at different times would not compare as equal.
    static std::string WithoutSaveTime() {
        Profile().SetLastSaveTime("");
        Profile().lastSaveTimeUtc.clear();
        Profile().saveCount = 0;
        return Profile().Serialize();
    }
    // Looks for Card1 to Card10, as ten is the largest draw here.
    static int CardsShown() {
        int count = 0;
        for (int card = 1; card <= 10; ++card) count += Shows("Card" + std::to_string(card));
        return count;
    }
    // Taps every portrait away, and answers how many cards there are in the end.
    int SitThroughReveal() {
        // Each round waits for whichever comes first, a portrait that wants a tap or the OK
        // button. Portraits that pass without a tap therefore need no handling.
        while (!Shows("GachaResultPopup/btnOk")) {
            RunUntil([] { return Shows("btnTouch") || Shows("GachaResultPopup/btnOk"); });
            if (Shows("btnTouch")) Tap("btnTouch");
        }
        RunFrames(1);
        return CardsShown();
    }
    void DrawOnceForGold() {
        Mash("drawGold/btnDraw");
        EXPECT_EQ(SitThroughReveal(), 1);
        EXPECT_FALSE(Shows("btnRetry"));
        Press("GachaResultPopup/btnOk");
    }

    const DataManager& data = DataManager::Instance();
};

TEST_F(DrawTest, EachPaidDrawTakesItsOwnPriceOnceAndOneGemLessOpensTheShop) {
    const std::tuple<const char*, const char*, MoneyOffer, int> offers[] = {
        {"tabGachaNormal", "drawOne", data.meta_gachaNormal1Info, 1},
        {"tabGachaNormal", "drawTen", data.meta_gachaNormal10Info, 10},
        {"tabGachaSpecial", "drawOne", data.meta_gachaSpecial1Info, 1},
        {"tabGachaSpecial", "drawTen", data.meta_gachaSpecial10Info, 10},
    };
    Enter("btnGacha");
    for (const auto& [tab, button, offer, cards] : offers) {
        const int price = offer.price.GetMoneyValue();
        Tap(tab);
        EXPECT_EQ(TextOf(std::string(button) + "/lblPrice"), std::to_string(price));

        SetGems(price - 1);
        // Taken after the gems are set, so any difference found later comes from the refused draw.
        const std::string before = WithoutSaveTime();
        Press(std::string(button) + "/btnDraw");
        EXPECT_TRUE(Shows("ShopPopup"));
        EXPECT_EQ(WithoutSaveTime(), before);
        Dismiss();

        // The repeated taps must pay for one draw and no more, which leaves exactly the 1000 added
        // on top.
        SetGems(price + 1000);
        Mash(std::string(button) + "/btnDraw");
        EXPECT_EQ(Profile().GetGem(), 1000);
        EXPECT_TRUE(IsSaved());
        EXPECT_EQ(SitThroughReveal(), cards);
        Windows().Close<GachaResultPopup>();
        RunSeconds(kFadeSeconds);
        EXPECT_EQ(TextOf("GachaPopup/lblGem"), "1,000");
    }
}

TEST_F(DrawTest, TheRevealWaitsForATapOnNewAndRareUnitsOnly) {
    const RecordedAudio& audio = RecordedAudio::Install();
    // The three cases in order: pieces of a common unit, a new unit of low grade, and pieces of a
    // rare one. Only the last two should wait for a tap.
    GachaResultPopup::Show({Pieces(eGrade::B), MoneyInfo({UNIT, UnitOfGrade(eGrade::D)}, 1), Pieces(eGrade::A)});
    RunSeconds(0.9f);
    // The opening effect goes by the best grade in the draw, here A, although a B unit comes
    // first.
    EXPECT_TRUE(Shows("effect_A"));
    EXPECT_FALSE(Shows("effect_S"));
    EXPECT_EQ(CardsShown(), 0);
    RunSeconds(0.4f);
    // The B card is there 1.3 seconds in, with no tap asked for.
    EXPECT_EQ(CardsShown(), 1);
    EXPECT_FALSE(Shows("btnTouch"));
    const Vec2 firstPlace = drive::PointOf("Card1");

    // The new D unit waits with one card shown, then the A unit with two. Neither two seconds of
    // waiting nor the back button may move the reveal on.
    for (const int shown : {1, 2}) {
        RunSeconds(2);
        PressBack();
        EXPECT_EQ(CardsShown(), shown);
        EXPECT_FALSE(Shows("btnOk"));
        Tap("btnTouch");
    }
    RunSeconds(0.4f);
    // Cards that come later must not shift the first one, and three still fit in one row.
    EXPECT_EQ(drive::PointOf("Card1"), firstPlace);
    EXPECT_EQ(drive::PointOf("Card3").y, firstPlace.y);
    EXPECT_EQ(TextOf("Card1/lblPiece"), "x5");
    EXPECT_TRUE(Shows("Card2/imgNew"));
    // A new unit is marked as new and carries no count of pieces.
    EXPECT_FALSE(Shows("Card2/lblPiece"));
    EXPECT_TRUE(Shows("Card3/fxTierA"));
    // One sound for each portrait that waited, and none for the B unit.
    EXPECT_EQ(std::ranges::count_if(audio.played, [](auto& clip) { return clip.ends_with("gacha_unit"); }), 2);
    Tap("btnOk");
    EXPECT_FALSE(Windows().GetOpened<GachaResultPopup>());
}

TEST_F(DrawTest, OnlyUnitsBecomeCardsAndTheGoldIsSummedInAWindowThatIgnoresHastyTaps) {
    // Just the S unit becomes a card. With the auto skip on, it passes without the tap that its
    // grade would otherwise need.
    GachaResultPopup::Show({MoneyInfo(GOLD, 700), MoneyInfo(GEM, 9), Pieces(eGrade::S), MoneyInfo(GOLD, 500)},
                           {.isAutoSkip = true});
    RunSeconds(0.5f);
    EXPECT_EQ(CardsShown(), 1);
    EXPECT_TRUE(Shows("Card1/fxTierS"));
    // OK has to wait until the window with the money has come and gone.
    EXPECT_FALSE(IsUsable("GachaResultPopup", "btnOk"));

    RunSeconds(1.1f);
    // The two gold rewards are added up: 700 + 500 = 1,200.
    EXPECT_EQ(TextOf("GachaMoneyPopup/Goods0"), "1,200");
    // This press comes too soon after the window appears to close it. The one 0.3 seconds later
    // does.
    Press("GachaMoneyPopup/btnOk");
    RunSeconds(0.3f);
    Press("GachaMoneyPopup/btnOk");
    RunSeconds(2);
    EXPECT_FALSE(Shows("GachaMoneyPopup"));
    EXPECT_TRUE(IsUsable("GachaResultPopup", "btnOk"));
}

TEST_F(DrawTest, ARetryPaysOnceKeepsTheAutoSkipAndGreysOutWithTheLastGems) {
    const int price = UserInfo::GetGachaPrice_Gem(eGachaType::SPECIAL, 1);
    // Pays for one retry and leaves one gem too few for another, so the button must grey out
    // afterwards.
    SetGems(2 * price - 1);
    GachaResultPopup::Show({Pieces(eGrade::D)}, {.isRetry = true, .gachaType = eGachaType::SPECIAL, .gachaCount = 1});
    SitThroughReveal();
    // Switched on in the first result window and expected to hold for the retry, whose card
    // appears without a tap on a portrait.
    Tap("btnAutoSkip");
    Mash("btnRetry");
    EXPECT_EQ(Profile().GetGem(), price - 1);
    EXPECT_TRUE(IsSaved());
    EXPECT_EQ(CardsShown(), 1);
    EXPECT_TRUE(Shows("imgAutoSkip"));
    EXPECT_TRUE(Shows("imgBgSpecial"));
    EXPECT_FALSE(IsUsable("GachaResultPopup", "btnRetry"));
}

TEST_F(DrawTest, TheGoldDrawReturnsAtMidnightForThoseWhoCanPay) {
    const int price = data.meta_gachaTimeReward_GoldInfo.price.GetMoneyValue();
    // Enough for two draws: with a price of 100, 299 goes to 199 and then to 99. After the second
    // midnight the timer is gone, but the draw stays closed and its price turns red.
    SetGold(3 * price - 1);
    Enter("btnGacha");
    for (const int goldLeft : {2 * price - 1, price - 1}) {
        DrawOnceForGold();
        EXPECT_EQ(Profile().GetGold(), goldLeft);
        EXPECT_FALSE(IsUsable("drawGold", "btnDraw"));
        EXPECT_TRUE(Shows("drawGold/lblTimer"));
        MoveToMidnight();
        // Gives the screen just over a second to notice the new day.
        RunSeconds(1.1f);
        EXPECT_FALSE(Shows("drawGold/lblTimer"));
    }
    EXPECT_FALSE(IsUsable("drawGold", "btnDraw"));
    EXPECT_EQ(Widget<Label>("drawGold", "lblPrice")->color, Color(1, 0, 0, 1));
}

TEST_F(DrawTest, EachAdvertDrawIsGivenOnceADay) {
    Enter("btnGacha");
    // The second pass proves that midnight brings back both advert draws.
    for (int day = 0; day < 2; ++day) {
        for (const std::string kind : {"Normal", "Special"}) {
            Tap("tabGacha" + kind);
            RunSeconds(1.1f);
            EXPECT_TRUE(Shows("dotAdvert" + kind));
            WatchAdvert("drawAdvert/btnDraw");
            EXPECT_EQ(SitThroughReveal(), 1);
            Press("GachaResultPopup/btnOk");

            EXPECT_FALSE(Shows("dotTab" + kind));
            EXPECT_TRUE(Shows("drawAdvert/lblTimer"));
            Press("drawAdvert/btnDraw");
            // An advert is still ready, so pressing again during the wait has not used one up.
            EXPECT_TRUE(Game().isRewardReady());
        }
        MoveToMidnight();
    }
}

TEST_F(DrawTest, WithoutAnAdvertTheDrawOnlySaysSo) {
    RunOutOfAdverts();
    Enter("btnGacha");
    // Written out with the save marks left in, since the refused draw should not touch the profile
    // at all.
    const std::string before = Profile().Serialize();
    EXPECT_FALSE(Shows("dotTabNormal"));
    Press("drawAdvert/btnDraw");
    EXPECT_EQ(TextOf("ToastPopup"), GString::Get("UI_Reward_NotReady"));
    EXPECT_EQ(Profile().Serialize(), before);
}

TEST_F(DrawTest, AnAdvertTicketShowsItselfAndThenItsDraws) {
    Enter("btnReward");
    WatchAdvert("Slot3/btnGetReward");
    EXPECT_TRUE(Shows("Goods0/imgTicket"));
    // The ticket is shown first, and the draws it stands for start when it is dismissed.
    EXPECT_FALSE(Shows("GachaResultPopup"));
    Dismiss();
    // Slot3 is entry 2 of the rewards, counted from 0. The ticket's value is the number of draws,
    // so it equals the number of cards.
    EXPECT_EQ(SitThroughReveal(), data.meta_adsTimeRewardInfo[2].GetMoneyValue());
}

// Needs no lobby. The weights add up to 6: entry 1, counted from 0, has 2 / 6, entry 2 has 1 / 6,
// and the two B entries together have 4 / 6. A grade that was never added gets 0.00%.
TEST(OddsTableTest, SharesTheWeightsOutByEntryAndByGrade) {
    OddsTable odds;
    odds.Add(eGrade::B, 3);
    odds.Add(eGrade::A, 2);
    odds.Add(eGrade::B, 1);
    EXPECT_EQ(odds.EntryOdds(1), "33.3333%");
    EXPECT_EQ(odds.EntryOdds(2), "16.6667%");
    EXPECT_EQ(odds.GradeOdds(eGrade::B), "66.67%");
    EXPECT_EQ(odds.GradeOdds(eGrade::S), "0.00%");
}

TEST_F(DrawTest, TheOddsButtonsListTheirOwnPoolAndTheCostumesStillLacking) {
    Enter("btnReward");
    for (const auto& [button, type] :
         {std::pair{"btnTicket1", eGachaType::NORMAL}, {"btnTicket2", eGachaType::SPECIAL}}) {
        int total = 0;
        // The odds shown must be those of the button's own pool, so its total is summed here from
        // the table.
        for (const GachaData* row : data.GetGachaDataList(type)) total += row->Rate;
        Press(button);
        EXPECT_EQ(TextOf("GachaRatePopup/lblRate"), OddsText(data.GetGachaDataList(type).front()->Rate, total));
        Dismiss();
    }

    const auto& costumes = DataManagerQD::GetTable<CostumeData>();
    // Leaves just the costumes with an idx below 3 to be won, and each of the three gets an equal
    // third.
    for (const CostumeData& costume : costumes) Profile().SetCostumeOwned(costume.idx, costume.idx >= 3);
    Press("btnCostumeInfo");
    EXPECT_THAT(drive::TextsOf("lblRate"), testing::ElementsAre("33.3333%", "33.3333%", "33.3333%"));
    for (const CostumeData& costume : costumes) Profile().SetCostumeOwned(costume.idx, true);
    // The window is still open and has to change from the list of odds to the notice that all are
    // owned.
    Windows().Refresh();
    RunFrames(1);
    EXPECT_TRUE(Shows("objAllOwned"));
    EXPECT_FALSE(Shows("lblRate"));
}

}  // namespace
