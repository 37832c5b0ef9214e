#include "engine/core/json.h"

#include <map>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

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

TEST(Json, AStringWrittenAsTextReadsBackAsPrinted) {
    const std::string cases[] = {
        "",     "plain", "quote \" and \\ back", "lines\n\r\ttab\b\f", std::string("nul\0x\x1f", 6), "é 한 🏐",
        "\x7f/"};
    for (const std::string& text : cases) {
        std::string written;
        AppendJsonString(written, text);
        EXPECT_EQ(written, PrintJson(Json(text))) << text;
        EXPECT_EQ(ParseJson(written), Json(text));
    }
    // Broken UTF-8 still makes valid JSON, with the broken bytes replaced.
    for (const std::string& broken : {std::string("a\xff"), std::string("\xe2\x82"), std::string("\xed\xa0\x80z")}) {
        std::string written;
        AppendJsonString(written, broken);
        const std::string read = ParseJson(written).get<std::string>();
        EXPECT_THAT(read, testing::HasSubstr("\xef\xbf\xbd")) << written;
    }
}

}  // namespace
