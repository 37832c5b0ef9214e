/*
 * Verifies the money type and everything that adds to or takes from the wallet. MoneyInfo
 * describes a price or a grant as a list of entries with type, index and amount. Granting returns
 * what the player really received, which can differ from what was asked. Gold and gems each have a
 * free and a paid balance, and spending, logging and totals keep them apart. Prices are checked
 * with a wallet one unit short and then exact.
 */
#include <climits>

#include "engine/core/json.h"
#include "profile/profile_test.h"

namespace {

using enum eMoneyType;
using WalletTest = ProfileTest;

TEST(MoneyInfoTest, KeepsOrderAndZeroEntriesButComparesWithoutOrder) {
    // The second gem amount joins the first entry, so gems stay in front with 2 + 1 = 3.
    const MoneyInfo gemsFirst = MoneyInfo(GEM, 2) + MoneyInfo(GOLD, 5) + MoneyInfo(GEM, 1);
    EXPECT_THAT(gemsFirst.GetValueList(), ElementsAre(MoneyEntry{GEM, 0, 3}, MoneyEntry{GOLD, 0, 5}));
    EXPECT_EQ(gemsFirst, MoneyInfo(GOLD, 5) + MoneyInfo(GEM, 3));
    EXPECT_NE(MoneyInfo({TICKET, 0}, 1), MoneyInfo({TICKET, 1}, 1));

    const MoneyInfo zero = MoneyInfo(GOLD, 5) - MoneyInfo(GOLD, 5);
    // Subtracting leaves an entry with amount 0, which is not the same as no entry at all.
    EXPECT_EQ(zero, MoneyInfo(GOLD, 0));
    EXPECT_NE(zero, MoneyInfo());
    EXPECT_EQ(MoneyInfo().GetMoneyType(), Max);
}

TEST_F(WalletTest, AFullWalletStaysFull) {
    Profile().gold = std::numeric_limits<int>::max() - 1;
    // The sum would overflow an int, so the balance stops at the largest value.
    Profile().AddGold(300, false);
    EXPECT_EQ(Profile().gold, std::numeric_limits<int>::max());
}

TEST_F(WalletTest, SpendingTakesTheFreeBalanceFirstAndNeverRefuses) {
    UserInfo& profile = Profile();
    SetWallet(30, 0);
    // Events are written only while a reason is set, so this object has to exist before the first
    // change.
    const AnalyticsReason reason("Why", "How");
    profile.AddGold(100, true);
    profile.AddGold(0, false);
    // The flag does not choose the balance when spending: 30 free gold goes first, then 20 paid,
    // which leaves 80.
    profile.AddGold(-50, true);
    // Nothing checks the balance at this level: free gold is at 0, so all 90 come from the paid 80
    // and leave -10. Adding 0 before this logged nothing.
    profile.AddGold(-90, false);
    EXPECT_THAT(analytics.Take(),
                ElementsAre("money|Get|PaidGold|100|#100|||||Why|How",  //
                            "money|Use|FreeGold|-30|#0|||||Why|How", "money|Use|PaidGold|-20|#80|||||Why|How",
                            "money|Use|PaidGold|-90|#-10|||||Why|How"));
    EXPECT_EQ(profile.totalSpendGold, 30);
    EXPECT_EQ(profile.totalSpendPaidGold, 110);
    EXPECT_EQ(profile.GetGold(), -10);
}

TEST_F(WalletTest, OnlyPositiveAmountsOfGoldAndGemsCanBePaid) {
    SetWallet(200, 9);
    Profile().paidGold = 50;
    const std::pair<MoneyInfo, int> cases[] = {
        {MoneyInfo(GOLD, 100), 2}, {MoneyInfo(GOLD, 100) + MoneyInfo(GEM, 5), 1},
        {MoneyInfo(GOLD, 251), 0}, {MoneyInfo(GOLD, 1) + MoneyInfo(TICKET, 1), 0},
        {MoneyInfo(GEM, 0), 0},    {MoneyInfo(), INT_MAX},
    };
    for (const auto& [price, times] : cases)
        EXPECT_EQ(Profile().PayOfCountMoney(price), times) << testing::PrintToString(price);

    EXPECT_FALSE(Profile().PayMoney(MoneyInfo(GOLD, -5)));
    // Gold would suffice but gems do not, and neither is taken. The balances after the next
    // payment, 250 - 240 and 9 - 5, confirm it.
    EXPECT_FALSE(Profile().PayMoney(MoneyInfo(GOLD, 1) + MoneyInfo(GEM, 10)));
    EXPECT_TRUE(Profile().PayMoney(MoneyInfo(GOLD, 240) + MoneyInfo(GEM, 5)));
    EXPECT_EQ(Profile().GetGold(), 10);
    EXPECT_EQ(Profile().GetGem(), 4);
}

TEST_F(WalletTest, PiecesFirstGiveTheUnitThenFillUpAndThenBecomeGold) {
    UserUnitInfo& unit = Unowned(ePositionType::MB);
    const MoneyKey pieces{UNIT_PIECE, unit.idx};
    const AnalyticsReason reason("Why");
    SetWallet(0, 0);

    // For a unit not yet owned the pieces turn into the unit itself, and none of the seven remain.
    EXPECT_THAT(Profile().AddMoney(pieces, 7), ElementsAre(MoneyInfo({UNIT, unit.idx}, 1)));
    EXPECT_TRUE(unit.isOwned);
    EXPECT_EQ(unit.piece, 0);

    // Room is left for 5 of 7 pieces, so 2 are exchanged for gold. The returned list still names
    // all 7, while the log records the 5 that were stored.
    unit.piece = unit.maxPiece() - 5;
    const int gold = 2 * Data().meta_pieceExchange;
    EXPECT_THAT(Profile().AddMoney(pieces, 7), ElementsAre(MoneyInfo(pieces, 7), MoneyInfo(GOLD, gold)));
    EXPECT_EQ(unit.piece, unit.maxPiece());

    const std::string who = fmt::format("{}|#{}|MB||", unit.unitData().Name, unit.idx);
    EXPECT_THAT(analytics.Take(),
                ElementsAre(fmt::format("resource|Get|Unit|{}|#1|#1|||||Why|", who),
                            fmt::format("money|Get|FreeGold|{0}|#{0}|||||Why|", gold),
                            fmt::format("resource|Get|UnitPiece|{}|#5|#{}|||||Why|", who, unit.piece)));
}

TEST_F(WalletTest, SomeKindsGrantSomethingElseOrNothing) {
    // The amount is ignored for this kind: 7 still pays 100 gold once.
    EXPECT_THAT(Profile().AddMoney(ADSSHOP_RANDOM, 7), ElementsAre(MoneyInfo(GOLD, 100)));
    // Each ticket is drawn separately and returns its own entry.
    EXPECT_EQ(Profile().AddMoney({TICKET, 1}, 3).size(), 3u);
    const std::string before = Profile().Serialize();
    EXPECT_THAT(Profile().AddMoney(MoneyInfo({STAMINA, 1}, 1) + MoneyInfo(USERMATCH_TICKET5, 1)), IsEmpty());
    EXPECT_EQ(Profile().Serialize(), before);
    EXPECT_THAT(analytics.events, IsEmpty()) << "no reason was set";
}

TEST_F(WalletTest, CostumeTicketsStopWhenTheWardrobeIsFull) {
    for (const CostumeData& row : DataManagerQD::GetTable<CostumeData>())
        Profile().SetCostumeOwned(row.idx, row.idx > 1);
    EXPECT_THAT(Profile().AddMoney({CUSTUME_TICKET, 4}, 5),
                ElementsAre(MoneyInfo({COSTUME, 0}, 1) + MoneyInfo({COSTUME, 1}, 1)));
    EXPECT_THAT(Profile().AddMoney(CUSTUME_TICKET, 1), IsEmpty());
    EXPECT_EQ(Profile().BuyShop_Costume_Callback(eCostumeMainPartsType::MAIN_HAIR), MoneyInfo());
}

TEST_F(WalletTest, TheSnapshotAddsUpPurchasesAndBothBalances) {
    std::vector<InappData> products(3);
    products[2].ProductId = "gems";
    products[2].Price = 1.25f;
    UseTable(products);
    // Entries count purchases by product index, so product 2 was bought twice for 1.25 each.
    // Products never bought do not appear in the package list.
    Profile().iapList = {0, 0, 2};
    SetWallet(10, 5);
    Profile().AddGem(20, true);
    Profile().AddGem(-8, false);
    // The 8 gems come from 5 free and 3 paid, leaving 17, and the total covers both kinds.
    EXPECT_EQ(ToJson(Profile().GetCurrencyData()),
              R"({"iapTotal":2.5,"package":{"gems":2},"gold":10,"gem":17,"totalSpendGold":0,"totalSpendGem":8})");
    EXPECT_EQ(Profile().total_purchase_amount(), "2.5");
}

TEST_F(WalletTest, DrawsCostTheSinglePriceEachUpToTheBulkPrice) {
    const MoneyOffer single = Data().meta_gachaSpecial1Info;
    const int price = single.price.GetMoneyValue();
    EXPECT_EQ(UserInfo::GetGachaPrice_Gem(eGachaType::SPECIAL, 3), 3 * price);
    // Eleven draws are more than the bulk offer covers, so the offer for ten is returned.
    EXPECT_EQ(UserInfo::GetGachaPrice(eGachaType::NORMAL, 11)->gain, Data().meta_gachaNormal10Info.gain);
    EXPECT_EQ(UserInfo::GetGachaPrice_Gem(eGachaType::NORMAL, 0), -1);
    EXPECT_FALSE(Profile().RunGacha(eGachaType::Max, 1, false));

    SetWallet(0, 3 * price - 1);
    EXPECT_FALSE(Profile().RunGacha(eGachaType::SPECIAL, 3, false));
    SetWallet(0, 3 * price);
    // A check succeeds without granting or charging, so the full price is still there for the real
    // draw.
    EXPECT_FALSE(Profile().RunGacha(eGachaType::SPECIAL, 3, true).value().granted);
    EXPECT_EQ(Profile().RunGacha(eGachaType::SPECIAL, 3, false).value().granted.value().size(), 3u);
    EXPECT_EQ(analytics.Take().back(), fmt::format("money|Use|FreeGem|-{}|#0|||||Gacha|GachaSpecial3", 3 * price))
        << "the payment comes last";
    EXPECT_EQ(AnalyticsEventManager::Instance().reason, "");
}

TEST_F(WalletTest, TheGoldShopNamesItsGoodsEvenWhenGemsAreShort) {
    const auto pack = Data().meta_shopList[2];
    MoneyInfo goods;
    SetWallet(0, pack.gemPrice - 1);
    EXPECT_FALSE(Profile().BuyShop_Gold(2, goods, false));
    // The goods are filled in even on refusal, so the caller can name them to the player.
    EXPECT_EQ(goods, MoneyInfo(GOLD, pack.gold));
    Profile().AddGem(1, true);
    EXPECT_TRUE(Profile().BuyShop_Gold(2, goods, false));
    EXPECT_EQ(Profile().GetGold(), pack.gold);
    EXPECT_EQ(Profile().GetGem(), 0);
}

}  // namespace
