/*
 * Checks that a later settings text changes just the keys it names in a set of declared defaults,
 * and that a faulty line is refused with its file and number.
 */
#include "engine/core/settings.h"

#include <gmock/gmock.h>

#include "engine/core/error.h"

namespace {

Settings Declared() {
    return Settings("# Hosts\n[net]\nport = 80\nwait = 0.5\nkey = \"12\"\nsafe = true\n", "defaults");
}

}  // namespace

TEST(Settings, OverridesReplaceOnlyTheKeysTheyName) {
    Settings settings = Declared();
    // A dotted key needs no section header, and a text without quotes keeps its = and #.
    settings.Override("net.wait = 2\r\n[net]\r\nkey = a=b # c\r\n", "mine.ini");
    EXPECT_EQ(settings.Number("net.wait"), 2);
    EXPECT_EQ(settings.Text("net.key"), "a=b # c");
    EXPECT_EQ(settings.Integer("net.port"), 80);
    EXPECT_TRUE(settings.Flag("net.safe"));
    EXPECT_EQ(Settings().Text("network.reachability"), "auto");
}

TEST(Settings, FaultsNameTheFileAndLine) {
    for (const char* line : {"prot = 1", "port = 1.5", "port =", "wait = nan", "safe = yes", "port", "key = \"a"})
        EXPECT_THAT([line] { Declared().Override(std::string("[net]\n\n") + line, "mine.ini"); },
                    testing::ThrowsMessage<Error>(testing::StartsWith("mine.ini:3: ")))
            << line;
}
