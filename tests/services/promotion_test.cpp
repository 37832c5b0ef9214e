/*
 * Covers the promotion of other games, from fetching the list to the scene that offers them,
 * together with sharing and the layout of the panel beside a popup's board. Most list tests
 * publish a list, start a new manager and let frames run until the fetch is through, and only then
 * ask what is offered. One test replaces the local files with an HTTP endpoint. The layout tests
 * need none of this and measure a popup built from markup.
 */
#include "app/scenes/scene_names.h"
#include "engine/core/files.h"
#include "engine/io/http.h"
#include "engine/render/bitmap.h"
#include "engine/widgets/image.h"
#include "services/content/content_delivery.h"
#include "services/promotion/more_manager.h"
#include "services/promotion/promo_popup_layout.h"
#include "services/services_test.h"
#include "services/support/support_tools.h"

namespace {

constexpr const char* kList = "promotion/list.json";

class PromotionTest : public ServicesTest {
protected:
    // A new manager, as at a new start of the game, that has fetched this list.
    MoreManager& Start(const std::string& list) {
        Publish(kList, list);
        // The old manager has to go, and a frame has to pass, before Instance is asked for a new
        // one; otherwise state such as a roll already made would carry over.
        MoreManager::Instance().Owner().Destroy();
        RunFrames(1);
        MoreManager::Instance().Init("org.example.self");
        RunFrames(2);
        return MoreManager::Instance();
    }

    // The rate is passed as text, so a test can also give one that is not a number.
    static std::string OneGame(const std::string& rate) {
        return R"({"RATE": ")" + rate + R"(", "GAMES": [{"package": "org.example.golf"}]})";
    }

    PromoPopupLayout& BuildPopup(const std::string& size, const std::string& fields) {
        const Ref<Object> popup = Build("<object size='" + size + "'><PromoPopupLayout " + fields + R"(/>
            <object name='_board' size='600,400' pos='0,10'><object name='_promoRoot' size='300,200'/></object></object>)");
        board = popup->Find("_board");
        panel = board->Find("_promoRoot");
        return *popup->Get<PromoPopupLayout>();
    }

    Ref<Object> board, panel;
};

TEST_F(PromotionTest, StartUpOffersGamesOnlyAfterTheFirstOpeningByOneRollAndUnlessIgnored) {
    // Even at a rate of 100 the very first opening offers nothing; the second start does.
    EXPECT_FALSE(Start(OneGame("100")).CheckMoreGame());
    EXPECT_TRUE(Start(OneGame("100")).CheckMoreGame());

    MoreManager& unlucky = Start(OneGame("0"));
    // At a rate of 0 the first question is refused and the second allowed, so the roll settles
    // only the first. The refusal after SetAutoIgnore therefore comes from that setting.
    EXPECT_FALSE(unlucky.IsMoreViewOk());
    EXPECT_TRUE(unlucky.IsMoreViewOk());
    unlucky.SetAutoIgnore(true);
    EXPECT_FALSE(unlucky.CheckMoreGame());
}

TEST_F(PromotionTest, AListWithNothingToOfferOrAFaultKeepsTheSceneOutOfReach) {
    // The flag says whether a warning is due. An empty list, or one whose games are all filtered
    // out (the game itself, one denied here, one allowed only elsewhere), is valid and stays
    // silent. The others are faults: no JSON, a rate that is no number, a package name that would
    // add a parameter to an address, and an icon path that climbs out of its folder.
    const std::pair<std::string, bool> lists[] = {
        {R"({"RATE": "100", "GAMES": []})", false},
        {R"({"RATE": "100", "GAMES": [{"package": "org.example.self"}, {"package": "a", "deny": ["us"]},
                                      {"package": "b", "allow": ["kr"]}]})",
         false},
        {"<html>", true},
        {OneGame("often"), true},
        {R"({"RATE": "100", "GAMES": [{"package": "a&next=elsewhere"}]})", true},
        {R"({"RATE": "100", "GAMES": [{"package": "a", "icon": "../../key.pem"}]})", true},
    };
    for (const auto& [list, isMalformed] : lists) {
        // Without this, a warning from an earlier list would count for the next one.
        warnings.clear();
        MoreManager& more = Start(list);
        EXPECT_FALSE(more.IsMoreViewOk()) << list;
        EXPECT_FALSE(more.LoadMoreGameScene({}, LoadMode::Alone)) << list;
        EXPECT_EQ(!warnings.empty(), isMalformed) << list;
    }
}

// Serves its files, and an error page for every other address.
struct Endpoint final : HttpTransport {
    Future<HttpResponse> Send(const HttpRequest& request) override {
        const Promise<HttpResponse> answer;
        // Addresses must match in full. Checking first also keeps the lookup below from adding an
        // empty entry for an unknown address.
        const bool isThere = request.kind == HttpRequest::Kind::Get && files.contains(request.url);
        answer.Resolve(HttpResponse{.status = isThere ? 200 : 404, .body = isThere ? files[request.url] : "Not found"});
        return answer.GetFuture();
    }

    std::map<std::string, std::string> files;
};

TEST_F(PromotionTest, AnEndpointServesTheListAndItsIconsOfWhichABadOneCostsOnlyItself) {
    // Reads the bytes back before the folder is removed at the end of the call.
    const auto png = [](int width) {
        const TemporaryFolder folder;
        Bitmap(width, 48).SavePng(folder / "icon.png");
        return ReadFile(folder / "icon.png");
    };
    const std::string root = "https://maker.example/files/promotion/";
    auto endpoint = std::make_unique<Endpoint>();
    // One icon for each outcome: a proper one, one 5000 pixels wide, one cut short and one that is
    // not served. The first 40 bytes of a PNG hold its signature and header, 33 bytes, but no
    // complete image data, so the cut file looks right at its start.
    endpoint->files = {{root + "list.json", R"({"RATE": "100", "GAMES": [
                            {"package": "good", "icon": "good.png"}, {"package": "huge", "icon": "huge.png"},
                            {"package": "cut", "icon": "cut.png"}, {"package": "gone", "icon": "gone.png"}]})"},
                       {root + "good.png", png(64)},
                       {root + "huge.png", png(5000)},
                       {root + "cut.png", png(64).substr(0, 40)}};
    Service<Http>().SetTransport(std::move(endpoint));
    Set("content.address", "https://maker.example/files");
    // Made anew after the address and the transport are set, so that the list comes from the
    // endpoint.
    Engine::Get().Provide<ContentDelivery>(ContentDelivery::MakeDefault());

    // The published text is no valid list, so games can only be offered if the endpoint was used.
    MoreManager& more = Start("the local list is not asked for");
    // The icons are requested after the list and need more frames than Start allows.
    RunFrames(6);
    EXPECT_THAT(warnings, testing::IsSupersetOf({HasSubstr("huge.png"), HasSubstr("cut.png"), HasSubstr("404")}));
    ASSERT_TRUE(more.LoadMoreGameScene({}, LoadMode::Alone));
    RunFrames(3);
    const auto iconOf = [](const char* card) {
        return Service<Scenes>().Find(card)->FindBelow("imgIcon")->Get<Image>();
    };
    EXPECT_EQ(iconOf("good")->sprite.Size(), Vec2(64, 48));
    for (const char* card : {"huge", "cut", "gone"}) EXPECT_EQ(iconOf(card)->sprite.Name(), "IconGamepad");
}

TEST_F(PromotionTest, AReturningPlayerPassesTheGamesOnTheWayToTheTitle) {
    Publish(kList, OneGame("100"));
    // Marks the first opening as past, since a new player would not be offered games.
    Stored().SetInt("TQL_FIRST_OPEN", 1);
    Game().Save();
    Service<Scenes>().Load(kIntroScene);
    ASSERT_TRUE(RunUntil([] { return Service<Scenes>().IsLoaded(MoreManager::kScene); }, 4));
    PressBack();
    EXPECT_THAT(Service<Scenes>().Loaded(), ElementsAre(kTitleScene));
}

TEST_F(PromotionTest, SharingEncodesItsTextsAndAnUnsetPageOpensNothing) {
    SupportTools::OpenSocialPage();
    Set("pages.store", "https://store.example/?id={0}");
    SupportTools::Share("A&B", "a.b");
    // A single entry shows that the unset social page opened nothing. The package name is put into
    // the store address first, and the whole address is then encoded, so its own ? and = cannot be
    // taken for parts of the mail link.
    EXPECT_THAT(opened, ElementsAre("mailto:?subject=A%26B&body=https%3A%2F%2Fstore.example%2F%3Fid%3Da.b"));
}

TEST_F(PromotionTest, ThePanelGoesAboveABoardThatShrinksNoFurtherThanItsLimit) {
    ASSERT_TRUE(BuildPopup("1000,1000", "").Layout(true));
    EXPECT_EQ(board->Scale(), Vec2{1});
    // Board and panel are centred as one block: 400 for the board, a gap of 40 and 200 for the
    // panel make 640, from -320 to 320.
    EXPECT_FLOAT_EQ(board->WorldRect().min.y, -320);
    EXPECT_FLOAT_EQ(panel->WorldRect().max.y, 320);

    PromoPopupLayout& tight = BuildPopup("1000,700", "");
    ASSERT_TRUE(tight.Layout(true));
    // At 700 high the board shrinks to 300, and 300 + 40 + 200 = 540 reaches from -270 to 270. The
    // panel was built inside the board, yet it keeps its full height of 200, from 70 to 270.
    EXPECT_FLOAT_EQ(board->Scale().y, 0.75f);
    EXPECT_NEAR(panel->WorldRect().min.y, 70, 0.01);
    EXPECT_NEAR(panel->WorldRect().max.y, 270, 0.01);

    // With 30 less the board would have to shrink too far. The layout then gives up and must undo
    // the earlier success, putting the board's scale and position back as they were built.
    tight.Owner().SetSize({1000, 670});
    EXPECT_FALSE(tight.Layout(true));
    EXPECT_EQ(board->Scale(), Vec2{1});
    EXPECT_EQ(board->AnchoredPosition(), Vec2(0, 10));
    EXPECT_EQ(panel->Scale(), Vec2{1});
}

TEST_F(PromotionTest, BesideTheBoardATieGoesLeft) {
    ASSERT_TRUE(BuildPopup("1600,900", "_mode='Horizontal'").Layout(true));
    // A centre at -550 puts the left edge of the 300 wide panel at -700. Half of 1600 is 800,
    // which holds it; half of 1350 is 675, which does not.
    EXPECT_EQ(panel->Position(), Vec2(-550, 0));
    EXPECT_FALSE(BuildPopup("1350,900", "_mode='Horizontal'").Layout(true));
}

}  // namespace
