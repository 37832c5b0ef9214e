/*
 * Checks that records, enums and strings survive the way to JSON and back, and that bad input is
 * reported with its place. Hand lists its members once in Fields, and both reading and writing go
 * through that list.
 */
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
    // A vector may hold the type being defined, which lets one record test nesting.
    std::vector<Hand> tricks;
};

TEST(Json, RecordsRoundTripInTheirListedOrder) {
    // Suit 6 is Max, one after Spades at 5. The float prints as 0.1, without the digits a
    // conversion to double would add, and the map's whole-number key becomes a string.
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
    // The message leads through the nesting to the fault, such as element 0 of tricks. The depth
    // limit keeps the last input from using up the stack.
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
        // The direct writer must match the general printer byte for byte, whichever of them a
        // caller uses.
        EXPECT_EQ(written, PrintJson(Json(text))) << text;
        EXPECT_EQ(ParseJson(written), Json(text));
        std::string after = "room ";
        AppendJson(after, Json{{"text", text}, {"n", 1}});
        EXPECT_EQ(after, "room " + PrintJson(Json{{"text", text}, {"n", 1}}));
    }
    // Broken UTF-8 is replaced as it always was: a cut-off sequence is one U+FFFD, not one for each byte.
    const std::string broken[] = {"a\xff",        "\xe2\x82",     "\xe2\x90z",        "\xed\xa0\x80z",
                                  "\xf0\x9f\x8f", "\xc3\"\n\xc3", "\x80\x80\xc0\xaf", "ok\xf4\x90\x80\x80"};
    // These include a surrogate, an overlong form and a value above U+10FFFF. Failures show the
    // written text, as the input itself is not valid UTF-8.
    for (const std::string& text : broken) {
        std::string written;
        AppendJsonString(written, text);
        EXPECT_EQ(written, PrintJson(Json(text))) << written;
        EXPECT_NO_THROW(ParseJson(written)) << written;
    }
}

}  // namespace
