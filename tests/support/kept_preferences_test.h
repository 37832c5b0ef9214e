// A test whose preferences are kept in a folder of its own, which each new start of the game finds again.
#pragma once

#include <string>

#include "engine/core/files.h"
#include "engine/io/preferences.h"
#include "support/engine_test.h"

class KeptPreferencesTest : public EngineTest {
protected:
    ~KeptPreferencesTest() override { RestartEngine(); }

    // As a new start of the game finds them.
    Preferences& Reopen() {
        RestartEngine();
        Service<Preferences>().KeepIn(folder);
        return Service<Preferences>();
    }

    TemporaryFolder scratch;
    const std::string folder = scratch / "saves";
};
