/*
 * Checks the costume tabs: the order of the rows, wearing, resetting and buying, the free
 * costume's countdown, and that the worn costume reaches the match. Rows() is the lobby's present
 * table, OnModel() is what the lobby model wears, and cosInfo() is what the unit has stored.
 * Ownership, money or the last advert's time are set before the step that reads them.
 */
#include "data/gstring.h"
#include "engine/io/wall_clock.h"
#include "lobby/main/main_lobby_test.h"
#include "lobby/wardrobe/costume_item.h"
#include "match/costume/costume.h"
#include "online/network_manager.h"

namespace {

class LobbyWardrobe : public MainLobbyTest {
protected:
    void OpenTab(const char* tab) {
        OpenLobby();
        Press("btnCostume");
        Press(tab);
    }
    // Returns the lobby's own table by reference, so each call sees the order after the latest
    // press or purchase.
    const std::vector<const CostumeData*>& Rows() const { return lobby->SelectedCostumeTable(); }
    // The cells go by the costume's Key, so a press finds its cell wherever sorting has put it.
    void PressCell(const CostumeData& costume) { Press(costume.Key); }
    const WearingCostumeInfo& OnModel() const { return *lobby->Owner().FindBelow("WS")->Get<Costume>()->CurCosInfo; }
};

TEST_F(LobbyWardrobe, AnOwnedCostumeIsListedAheadWornAndReset) {
    const auto onePieces = DataManager::Instance().GetCostumeDataList_MainPart(eCostumeMainPartsType::MAIN_OUTFIT_ONE);
    // Refers to the costume behind the list's pointer, so its address can be compared with the
    // entries of Rows().
    const CostumeData& first = *std::next(onePieces.begin())->second;
    const CostumeData& last = *onePieces.rbegin()->second;
    for (const CostumeData* costume : {&first, &last}) Profile().SetCostumeOwned(costume->idx, true);
    OpenTab("tabOutfitOne");
    // Owned costumes come first and keep their own order while neither of the two is worn. Wearing
    // the last one then lifts it above the first.
    EXPECT_EQ(Rows()[0], &first);
    EXPECT_EQ(Rows()[1], &last);

    PressCell(last);
    EXPECT_EQ(Rows()[0], &last);
    EXPECT_EQ(OnModel().Cos_Outfit_One, last.Key);
    Game().Load();
    EXPECT_EQ(Spiker().cosInfo().Cos_Outfit_One, last.Key);

    Press("btnCostumeReset");
    // Taking the one-piece off has to bring the unit's base top back onto the model.
    EXPECT_EQ(OnModel().Cos_Outfit_Top, Spiker().cosBaseInfo().Cos_Outfit_Top);
}

TEST_F(LobbyWardrobe, APurchasePaysOnceAndMovesTheCostumeUpOrLeadsToTheShop) {
    OpenTab("tabOutfitTop");
    // Searches from the end for the last costume sold for gold, so the purchase has to move it up
    // the list.
    const CostumeData& costume =
        **std::ranges::find(Rows().rbegin(), Rows().rend(), eMoneyType::GOLD, &CostumeData::BuyMoneyType);
    SetGold(costume.BuyMoneyValue - 1);
    CostumeItem::Buy(costume.idx);
    EXPECT_TRUE(Shows("ShopPopup"));
    EXPECT_FALSE(Profile().GetCostumeOwned(costume.idx));

    // Enough for two purchases, so a second payment would show: gold must end at one price and not
    // at zero.
    SetGold(costume.BuyMoneyValue * 2);
    CostumeItem::Buy(costume.idx);
    // The new costume goes to second place, behind the row that holds the top.
    EXPECT_EQ(Rows()[1], &costume);
    CostumeItem::Buy(costume.idx);
    Game().Load();
    EXPECT_TRUE(Profile().GetCostumeOwned(costume.idx));
    EXPECT_EQ(Profile().GetGold(), costume.BuyMoneyValue);
}

TEST_F(LobbyWardrobe, WhatIsWornGoesOnCourt) {
    Cheats().OwnCostume();
    OpenTab("tabOutfitOne");
    const CostumeData& costume = *Rows().front();
    PressCell(costume);
    // Leaves the lobby for a stage, so the costume has to travel with the unit's data and not with
    // the lobby model.
    ChangeScene(eLoadingType::MAINLOBBY_TO_INGAME, {eInGameType::STAGE, 0});
    RunSeconds(1);

    int wearers = 0;
    Service<Scenes>().Walk(Search::Active, [&](Object& object) {
        const Costume* model = object.Get<Costume>();
        // Adds 1 for each skeleton-animated model in this costume. The null check comes first,
        // because objects without a Costume are walked too, and returning true keeps the walk
        // going.
        wearers += model && model->IsSkeletonAnim && model->CurCosInfo->Cos_Outfit_One == costume.Key;
        return true;
    });
    EXPECT_EQ(wearers, 1);
}

TEST_F(LobbyWardrobe, TheFreeCostumeCountsDownWhileSomeAreMissing) {
    ASSERT_TRUE(RunUntil([] { return NetworkManager::Instance().isLogin; }));
    // The countdown lasts 600 seconds, so 55 seconds after the last advert 545 are left, or 09:05.
    // The pattern allows two more seconds to pass while the tab opens.
    Profile().lastCostumeAdDate = Service<WallClock>().LocalNow().AddSeconds(-55).ToString();
    OpenTab("tabAccFace");
    EXPECT_THAT(TextOf("lblCostumeAddTimer"), testing::MatchesRegex("09:0[345]"));
    EXPECT_FALSE(Shows("costumeAdTimerOn"));

    Service<WallClock>().Move(TimeSpan::FromSeconds(545));
    RunFrames(3);
    EXPECT_TRUE(Shows("costumeAdTimerOn") && Shows("imgReddotCostume"));
    // With every costume owned there is nothing to give, so neither state of the timer is shown,
    // nor the dot.
    Cheats().OwnCostume();
    RunFrames(3);
    EXPECT_FALSE(Shows("costumeAdTimerOn") || Shows("costumeAdTimerOff") || Shows("imgReddotCostume"));
}

}  // namespace
