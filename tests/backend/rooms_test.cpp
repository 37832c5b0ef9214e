/*
 * Plays hosts and guests against the room requests of a test server: connecting, creating,
 * joining, publishing and polling. What one peer publishes reaches the other through the room's
 * `others` list or as a change in a later poll. Time passes only when a test moves `now`, which
 * decides when a silent host is passed over and when a computer opponent takes the free side.
 */
#include "backend/server_test.h"

namespace {

constexpr const char* kRoom = R"({"rank":"C","type":"3"})";

class RoomsTest : public ServerTest {
protected:
    // Both parts go with each request, and the server checks that they belong together. Some tests
    // mix the parts of two peers on purpose.
    struct Peer {
        std::string token;
        std::string connection;
    };

    // Opens the server with a wait and a club list that the timing tests rely on.
    RoomsTest() {
        backend::Config config = TestConfig();
        config.computerWaitSeconds = 30;
        config.computerOpponents = kOpponents;
        Open(config);
    }

    static constexpr const char* kOpponents =
        R"({"C":{"rank":1,"clubs":[{"name":"Gulls","unitInfos":[1,2,3,4,5,6,7,8,9,10,11,12]}]}})";

    Peer Connect(const std::string& name) {
        const std::string token = SignUp(name);
        return {token, As(token, "room/connect")["connection"].dump()};
    }
    Json Send(const Peer& peer, const std::string& order, Fields fields = {}) {
        fields.emplace_back("connection", peer.connection);
        return As(peer.token, "room/" + order, fields);
    }
    // Gives null when there is no room to join. `create` and `join` take the same fields, so
    // `order` alone tells them apart.
    Json Seat(const Peer& peer, const std::string& order, const std::string& room = kRoom) {
        return Send(peer, order, {{"properties", room}, {"max_players", "2"}})["room"];
    }
    // A host publishes at once, and that is its room's first change. Polls that should skip it
    // therefore pass a `seen` of 1.
    Peer Host(const std::string& name, const std::string& room = kRoom) {
        const Peer host = Connect(name);
        Seat(host, "create", room);
        Publish(host, name);
        return host;
    }
    void Publish(const Peer& peer, const std::string& teams) {
        Send(peer, "publish", {{"properties", Json{{"pvpInfo", teams}}.dump()}});
    }
    // What happened after the host's own publishing.
    Json News(const Peer& host) { return Send(host, "poll", {{"seen", "1"}})["changes"]; }
};

TEST_F(RoomsTest, OnlyEqualRoomPropertiesMeet) {
    Host("Ann");
    const Peer guest = Connect("Bob");
    EXPECT_TRUE(Seat(guest, "join", R"({"rank":"B","type":"3"})").is_null());
    EXPECT_TRUE(Seat(guest, "join", R"({"rank":"C","type":"5"})").is_null());
    // The keys stand in the other order than in `kRoom`, so rooms are matched by their values and
    // not by their text.
    EXPECT_EQ(Seat(guest, "join", R"({"type":"3","rank":"C"})")["others"][0]["properties"]["pvpInfo"], "Ann");
}

TEST_F(RoomsTest, AHostStillReadsAGuestWhoHasLeftAndNoThirdPlayerGetsTheSeat) {
    const Peer host = Host("Ann");
    const Peer guest = Connect("Bob");
    const Peer third = Connect("Cyd");
    Seat(guest, "join");
    EXPECT_TRUE(Seat(third, "join").is_null());
    Publish(guest, "Bob");
    Send(guest, "disconnect");
    // Leaving does not free the seat, since the host has yet to read what Bob published.
    EXPECT_TRUE(Seat(third, "join").is_null());

    now += 60;
    const Json news = News(host);
    // Only Bob's publishing is there: even after 60 seconds no computer has joined, because a
    // guest had already shown itself.
    ASSERT_EQ(news.size(), 1u);
    EXPECT_EQ(news[0]["properties"]["pvpInfo"], "Bob");
}

TEST_F(RoomsTest, TwoWhoCreateAtOnceShareARoomAndSeeEachOtherOncePublished) {
    const Peer first = Connect("Ann");
    const Peer second = Connect("Bob");
    EXPECT_EQ(Seat(first, "create")["others"].size(), 0u);
    // Ann is in the room but has published nothing, so Bob does not see her yet.
    EXPECT_EQ(Seat(second, "create")["others"].size(), 0u);
    Publish(second, "Bob");
    Publish(first, "Ann");
    EXPECT_EQ(News(second).at(0)["properties"]["pvpInfo"], "Ann");
    EXPECT_EQ(Seat(second, "create")["others"].size(), 1u);
}

TEST_F(RoomsTest, NobodyIsSentToAHostWhoIsGoneOrSilent) {
    const Peer guest = Connect("Bob");
    Send(Host("Ann"), "disconnect");
    EXPECT_TRUE(Seat(guest, "join").is_null());

    const Peer sleeper = Host("Cyd");
    // Ten seconds without a word from the host are enough to hide its room. The poll below brings
    // it back.
    now += 10;
    EXPECT_TRUE(Seat(guest, "join").is_null());
    News(sleeper);
    EXPECT_FALSE(Seat(guest, "join").is_null());
}

TEST_F(RoomsTest, ARefusedPollDoesNotCountAsHearingFromTheHost) {
    const Peer guest = Connect("Bob");
    const Peer host = Host("Ann");
    now += 10;
    // The room has one change, so a `seen` of 2 runs ahead of it; the others are no number and no
    // field at all.
    for (const Fields& refused : {Fields{{"seen", "2"}}, Fields{{"seen", "x"}}, Fields{}}) {
        EXPECT_EQ(Code(Send(host, "poll", refused)), -9) << refused.size();
        EXPECT_TRUE(Seat(guest, "join").is_null()) << refused.size();
    }
    News(host);
    EXPECT_FALSE(Seat(guest, "join").is_null());
}

TEST_F(RoomsTest, AComputerJoinsAfterTheWaitEvenWhenAMuteGuestHoldsTheSeat) {
    const Peer host = Host("Ann");
    const Peer guest = Connect("Bob");
    Seat(guest, "join");
    // With a wait of 30 seconds and a guest in the seat, 34 seconds are still too few and 35 are
    // enough.
    now += 34;
    EXPECT_EQ(News(host).size(), 0u);
    now += 1;
    // Bob asks again just before the poll, so he is active but still unpublished. That must not
    // hold the computer back.
    Seat(guest, "join");
    const Json news = News(host);
    ASSERT_EQ(news.size(), 1u);
    EXPECT_EQ(news[0]["properties"]["rank"], 1);
    // `pvpInfo` is JSON text inside JSON and needs parsing of its own. Nine of the club's twelve
    // units play.
    EXPECT_EQ(ParseJson(news[0]["properties"]["pvpInfo"].get<std::string>())["unitInfos"].size(), 9u);
    // Polling again must give the same opponent, not a second one.
    EXPECT_EQ(News(host), news);
}

TEST_F(RoomsTest, AHostCannotTrapGuestsByStayingMuteOrUsingUpTheRoom) {
    const Peer guest = Connect("Bob");
    const Peer chatterer = Host("Ann");
    // These changes use up what the room accepts, and a guest is no longer sent there.
    for (int change = 0; change < 20; ++change) Publish(chatterer, "Ann");
    EXPECT_TRUE(Seat(guest, "join").is_null());

    Seat(Connect("Cyd"), "create");
    // Bob now sits with Cyd, who has published nothing, so `others` is empty.
    ASSERT_EQ(Seat(guest, "join")["others"], Json::array());
    Publish(guest, "Bob");
    now += 35;
    // Bob came as a guest, yet having published he is the one who gets the opponent.
    EXPECT_EQ(News(guest).at(0)["nickname"], "Gulls");
}

TEST_F(RoomsTest, ARoomThatNoClubFitsGetsNoComputer) {
    // In turn: a rank without clubs, a type that does not fit, a type given as a number and not as
    // text, a negative type, and no properties.
    for (const char* room : {R"({"rank":"X","type":"3"})", R"({"rank":"C","type":"5"})", R"({"rank":"C","type":3})",
                             R"({"rank":"C","type":"-1"})", "{}"}) {
        const Peer host = Host("Ann", room);
        now += 60;
        EXPECT_EQ(News(host).size(), 0u) << room;
    }
}

TEST_F(RoomsTest, RefusesWhatIsMalformedOrNotTheCallers) {
    const Peer host = Host("Ann");
    const Peer other = Connect("Bob");
    // Bob's token is valid, but the connection is not his, which gives -4. A forged token below
    // gives -21 instead.
    EXPECT_EQ(Code(Send({other.token, host.connection}, "disconnect")), -4);
    EXPECT_EQ(Code(Send({"forged", host.connection}, "poll", {{"seen", "0"}})), -21);
    EXPECT_EQ(Code(Send(other, "poll", {{"seen", "0"}})), -4);
    EXPECT_EQ(Code(Send(host, "poll", {{"seen", "2"}})), -9);
    // A connection that is not the caller's is not found, whatever else is wrong with the poll.
    for (const Fields& seen : {Fields{}, Fields{{"seen", "-1"}}, Fields{{"seen", "x"}}}) {
        EXPECT_EQ(Code(Send({other.token, host.connection}, "poll", seen)), -4) << seen.size();
        EXPECT_EQ(Code(Send(other, "poll", seen)), -4) << seen.size();
        EXPECT_EQ(Code(Send(host, "poll", seen)), -9) << seen.size();
    }
    // An array, broken JSON, a nested value and an oversized text are all refused alike.
    for (const std::string& properties : {std::string("[1]"), std::string("{"), std::string(R"({"a":[{},{}]})"),
                                          Json{{"a", std::string(40000, 'x')}}.dump()}) {
        EXPECT_EQ(Code(Send(host, "publish", {{"properties", properties}})), -9);
    }

    As(host.token, "room/connect");
    // Connecting again ends the earlier connection, and the room it hosted can no longer be
    // joined.
    EXPECT_EQ(Code(Send(host, "poll", {{"seen", "0"}})), -4);
    EXPECT_TRUE(Seat(other, "join").is_null());
}

// Each publish alone is small; what they leave together is held to the same bounds.
TEST_F(RoomsTest, WhatPublishesLeaveTogetherStaysWithinTheBounds) {
    const Peer host = Host("Ann");
    const std::string tenKb(10 * 1024, 'x');
    EXPECT_EQ(Code(Send(host, "publish", {{"properties", Json{{"pvpInfo", tenKb}}.dump()}})), 1);
    EXPECT_EQ(Code(Send(host, "publish", {{"properties", Json{{"pvpInfo", tenKb + "y"}}.dump()}})), 1)
        << "replacing a value keeps the size";
    // A second key of 10 KB would bring the total to about 20 KB, though the same size passed on
    // its own.
    EXPECT_EQ(Code(Send(host, "publish", {{"properties", Json{{"more", tenKb}}.dump()}})), -9);
    // Shrinks the large value first, so that the next refusal comes from the number of keys and
    // not from their size.
    Publish(host, "Ann");
    for (int key = 1; key < 8; ++key) {
        EXPECT_EQ(Code(Send(host, "publish", {{"properties", Json{{fmt::format("k{}", key), key}}.dump()}})), 1);
    }
    // `pvpInfo` and k1 to k7 make eight keys, so this would be the ninth.
    EXPECT_EQ(Code(Send(host, "publish", {{"properties", R"({"k9":9})"}})), -9);

    const Peer guest = Connect("Bob");
    // A guest sees what the accepted publishes left; a refused one must not leave part of itself
    // behind.
    const Json kept = Seat(guest, "join")["others"].at(0)["properties"];
    EXPECT_EQ(kept.size(), 8u);
    EXPECT_EQ(kept["pvpInfo"], "Ann");
    EXPECT_FALSE(kept.contains("more"));
}
}  // namespace
