#include "engine/core/json.h"

#include <map>

#include <gmock/gmock.h>

namespace {

NAMED_ENUM(Suit, Hearts, Spades = 5, Max);

struct Hand {
    void Fields(FieldVisitor& field) {
        field("suit", suit);
        field("odds", odds);
        field("owner", owner);
        field("bids", bids);
        field("tricks", tricks);
    }

    Suit suit = Suit::Max;
    float odds = 0;
    std::optional<std::string> owner;
    std::map<int, std::pair<int, bool>> bids;
    std::vector<Hand> tricks;
};

TEST(Json, RecordsRoundTripInTheirListedOrder) {
    const std::string text = R"({"suit":5,"odds":0.1,"owner":null,"bids":{"2":{"Item1":3,"Item2":true}},"tricks":[)"
                             R"({"suit":6,"odds":2.0,"owner":"é","bids":{},"tricks":[]}]})";
    EXPECT_EQ(ToJson(FromJson<Hand>(text)), text);
    EXPECT_EQ(FromJson<Hand>(R"({"suit":"Spades","unknown":1,"tricks":null})").suit, Suit::Spades);
}

TEST(Json, BadInputThrowsAndNamesTheMember) {
    const std::pair<std::string, const char*> cases[] = {
        {R"({"tricks":[{"odds":"high"}]})", "tricks: 0: odds: expected a number"},
        {R"({"suit":99999999999})", "no member of Suit"},
        {R"({"bids":{"x":{}}})", "not a whole number"},
        {"[]", "expected an object"},
        {"{", "parse error"},
        {std::string(100000, '['), "too deep"},
    };
    for (const auto& bad : cases) {
        EXPECT_THAT([&] { FromJson<Hand>(bad.first); }, testing::ThrowsMessage<Error>(testing::HasSubstr(bad.second)));
    }
}

}  // namespace
