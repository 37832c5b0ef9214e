/*
 * Checks how `ReadForm` turns a content type and a body into ordered name and value pairs, and
 * when it returns nothing instead. The last argument limits the number of parts.
 */
#include "backend/https/form.h"

#include <gmock/gmock.h>

namespace {

using backend::FormFields;
using backend::ReadForm;
using testing::ElementsAre;
using testing::Pair;

constexpr const char* kType = "multipart/form-data; boundary=b";

// The caller passes the name with or without its quotes, so both spellings can be tested.
std::string Part(const std::string& name, const std::string& value) {
    return "--b\r\nContent-Disposition: form-data; name=" + name + "\r\nContent-Type: text/plain\r\n\r\n" + value +
           "\r\n";
}

TEST(FormTest, ReadsEachPartInOrderWithItsBytesAsTheyStand) {
    // The third value holds a line that resembles a delimiter, but the boundary is b, so it stays
    // data. Its final line break stays too, as `Part` adds another.
    const std::string body = Part("\"game_code\"", "com.tanquel.ktro") + Part("\"empty\"", "") +
                             Part("plain", "a\r\n--c\r\n") + Part("\"q\\\"uoted\"", "x") + "--b--\r\n";
    EXPECT_THAT(ReadForm(kType, body, 16),
                testing::Optional(ElementsAre(Pair("game_code", "com.tanquel.ktro"), Pair("empty", ""),
                                              Pair("plain", "a\r\n--c\r\n"), Pair("q\"uoted", "x"))));
    // Letter case, quotes around the boundary and text before the first delimiter make no
    // difference.
    EXPECT_THAT(ReadForm("Multipart/Form-Data; charset=utf-8; boundary=\"b\"", "preamble\r\n" + body, 16),
                testing::Optional(testing::SizeIs(4)));
}

TEST(FormTest, RefusesWhatIsNoWholeForm) {
    const std::string whole = Part("\"a\"", "1") + "--b--";
    for (const auto& [type, body] : std::vector<std::pair<std::string, std::string>>{
             {kType, "--b\r\nrubbish"},
             {kType, Part("\"a\"", "1")},
             {kType, "--b\r\nContent-Disposition: form-data\r\n\r\n1\r\n--b--"},
             {kType, "--b\r\nContent-Disposition: attachment; name=\"a\"\r\n\r\n1\r\n--b--"},
             {kType, "--b\r\nContent-Disposition: form-data; name=\"a\r\n\r\n1\r\n--b--"},
             {kType, Part("\"a\"", "1") + Part("\"b\"", "2") + Part("\"c\"", "3") + "--b--"},
             {"multipart/form-data", whole},
             {"multipart/form-data; boundary=", whole},
         }) {
        // With a limit of 2, the whole three-part form is refused for its count alone.
        EXPECT_EQ(ReadForm(type, body, 2), std::nullopt) << type << "\n" << body;
    }
    // Another content type is no error: it gives an empty list.
    EXPECT_THAT(ReadForm("application/json", "{}", 2), testing::Optional(testing::IsEmpty()));
}

}  // namespace
