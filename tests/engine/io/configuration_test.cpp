/*
 * Feeds settings files and direct calls to the device, clock and network services and checks what
 * they then report. Most tests use the fixture's temporary folder or the running services, and the
 * clock is driven by frames, not by real time. Faulty values must be refused with the line they
 * stand on.
 */
#include "engine/io/configuration.h"

#include <gmock/gmock.h>

#include "engine/core/files.h"
#include "engine/io/device.h"
#include "engine/io/http.h"
#include "engine/io/wall_clock.h"
#include "engine/scene/frame_clock.h"
#include "support/engine_test.h"

namespace {

class OutsideTest : public EngineTest {
protected:
    // Goes through a real file, so that errors carry the name mine.ini.
    void ConfigureWith(const std::string& text) {
        WriteFile(folder / "mine.ini", text);
        Configure(folder / "mine.ini");
    }

    TemporaryFolder folder;
};

}  // namespace

TEST_F(OutsideTest, SettingsReachTheServices) {
    ConfigureWith("[device]\nlocale = ko_KR\ncountry = DE\ntime_zone = Asia/Seoul\n[network]\nreachability = online");
    EXPECT_EQ(Service<Device>().Locale(), "ko_KR");
    EXPECT_EQ(Service<Device>().Country(), "de");
    // Two separate reads are compared exactly, which works because the clock moves with the frames
    // and not between calls.
    EXPECT_EQ(Service<WallClock>().LocalNow() - Service<WallClock>().UtcNow(), TimeSpan::FromHours(9));
    EXPECT_TRUE(Service<Http>().IsReachable());
}

TEST_F(OutsideTest, AValueThatMakesNoSenseNamesItsLine) {
    for (const std::string line : {"device.locale = 12", "device.country = Germany", "device.time_zone = Mars/Olympus",
                                   "network.reachability = maybe", "network.ca_file = /no/such.pem"}) {
        RestartEngine();
        EXPECT_THAT([&] { ConfigureWith("\n" + line); },
                    testing::ThrowsMessage<Error>(testing::HasSubstr("mine.ini:2: ")))
            << line;
    }
}

TEST_F(OutsideTest, TheVirtualClockFollowsUnscaledFramesAcrossDaylightSaving) {
    WallClock& clock = Service<WallClock>();
    ASSERT_TRUE(clock.SetTimeZone("Europe/Berlin"));
    // One second before Berlin's clocks jump from 02:00 to 03:00.
    clock.SetLocalNow(DateTime(2026, 3, 29, 1, 59, 59));
    // With game time stopped, the clock can move only if it follows unscaled time.
    Service<FrameClock>().SetTimeScale(0);
    // 01:59:59 plus 1.5 seconds passes 02:00, which does not exist that night, so local time reads
    // 03:00:00.
    RunSeconds(1.5f);
    EXPECT_EQ(clock.LocalNow().ToString(), "03/29/2026 03:00:00");
    clock.Move(TimeSpan::FromDays(1));
    // Local time is now 03:00 on the 30th, two hours ahead of UTC in summer time.
    EXPECT_EQ(clock.UtcNow().ToString(), "03/30/2026 01:00:00");
}

TEST_F(OutsideTest, LocalesAreReadInTheirUsualSpellings) {
    // Encoding and modifier are dropped, case and separator made uniform. A script is dropped from
    // the name too, but Hant still marks traditional Chinese, as the region TW does.
    const std::tuple<const char*, const char*, bool> cases[] = {{"de_DE.UTF-8@euro", "de_DE", false},
                                                                {"pt-br", "pt_BR", false},
                                                                {"zh_TW", "zh_TW", true},
                                                                {"zh_Hant", "zh", true},
                                                                {"zh-Hans-HK", "zh_HK", false}};
    Device& device = Service<Device>();
    for (const auto& [given, locale, isTraditional] : cases) {
        EXPECT_TRUE(device.SetLocale(given));
        EXPECT_EQ(device.Locale(), locale);
        EXPECT_EQ(device.UsesTraditionalChinese(), isTraditional) << given;
    }
    for (const char* given : {"", "C.UTF-8", "POSIX"}) EXPECT_FALSE(device.SetLocale(given)) << given;
}

TEST_F(OutsideTest, OnlyWebAndMailAddressesAreOpened) {
    std::vector<std::string> opened;
    Service<Device>().addressOpener = [&](const std::string& address) { opened.push_back(address); };
    // The second has the wrong scheme, the third would read as a command-line option, and the last
    // starts well but holds a line break. The first must arrive unchanged, shell characters
    // included.
    for (const char* address : {"https://example.org/?a=1&b=$(x)", "file:///bin/sh", "--help", "https://a\nb"})
        Service<Device>().OpenAddress(address);
    EXPECT_THAT(opened, testing::ElementsAre("https://example.org/?a=1&b=$(x)"));
}
