// The started game with a new profile, recorded analytics and a recording browser.
#pragma once

#include <gmock/gmock.h>

#include "engine/io/configuration.h"
#include "engine/io/device.h"
#include "engine/io/preferences.h"
#include "engine/io/resources.h"
#include "profile/user_info.h"
#include "support/game_test.h"
#include "support/recorded_analytics.h"

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class ServicesTest : public GameTest {
protected:
    static constexpr float kAdvertSeconds = 3.1f;

    ServicesTest() {
        Service<Device>().addressOpener = [this](const std::string& address) { opened.push_back(address); };
    }

    static Preferences& Stored() { return Service<Preferences>(); }
    static void Set(std::string_view setting, std::string_view value) { Service<Configuration>().Set(setting, value); }
    static void Publish(const std::string& path, std::string text) {
        Service<Resources>().Override("Published/" + path, std::move(text));
    }

    template <class Window>
    static bool IsOpen() {
        return Windows().GetOpened<Window>();
    }

    // Lets the advert that was just started run to its end, and the next one load.
    void WatchAdvert() { RunSeconds(kAdvertSeconds + kFadeSeconds); }

    RecordedAnalytics& analytics = Engine::Get().Provide<AnalyticsService>(std::make_unique<RecordedAnalytics>());
    std::vector<std::string> opened;
};
