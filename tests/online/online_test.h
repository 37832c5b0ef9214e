// The started game, logged in to its server, with a record of every request and a way to start it again.
#pragma once

#include <gmock/gmock.h>

#include "backend/game_server.h"
#include "engine/io/configuration.h"
#include "engine/io/http.h"
#include "engine/io/preferences.h"
#include "online/network_manager.h"
#include "profile/user_info.h"
#include "support/game_test.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class OnlineTest : public GameTest {
protected:
    OnlineTest();
    ~OnlineTest() override;

    static NetworkManager& Network() { return NetworkManager::Instance(); }
    static Preferences& Stored() { return Service<Preferences>(); }
    static void Set(std::string_view setting, std::string_view value) { Service<Configuration>().Set(setting, value); }
    template <class Window>
    static bool IsOpen() {
        return Windows().GetOpened<Window>();
    }
    backend::GameServer& Server();

    // Moves to a new device and a new server behind HTTPS on loopback, and starts the game there.
    void UseHttps(bool trustsCertificate = true);

    // Over HTTPS a time-out takes real time.
    void ScaleTimeouts(float scale);

    // Runs frames until no request is under way. Hardly any game time passes.
    void Settle();
    template <class T>
    T Await(const Future<T>& future) {
        Settle();
        if (!future.Done()) throw std::runtime_error("the operation has not ended");
        return future.Get();
    }

    // Goes through start-up again, up to the end of the login or its first question.
    void Restart();
    // Whether the game has restarted itself since the last start-up; start-up then follows.
    bool FollowsRestart();

    // The paths requested since the last call.
    std::vector<std::string> TakePaths();
    // From now on the server gives this answer on that path; an empty path stands for all.
    void Answer(std::string path, backend::Response response);
    void AnswerJson(std::string path, std::string body) { Answer(std::move(path), {.body = std::move(body)}); }
    void AnswerNormally() { Server().Intercept({}); }

    // Saves a profile with that much gold, `seconds` from now.
    void SaveLocally(int gold, int seconds = 10);
    // Stores such a profile in the cloud, saved `seconds` from now, and leaves the local one alone.
    void SaveInCloud(int gold, int seconds);
    int GoldInCloud();

    // The toast's text, once it has gone; empty when there is none.
    std::string TakeToast();
    void TapAndSettle(std::string_view name);

private:
    struct Https;
    class Recorder;

    void Record();
    void StartUpAgain();

    std::unique_ptr<Https> https;
    Recorder* recorder = nullptr;
};

// Runs each test against the in-process server and over HTTPS.
class BothDoorsTest : public OnlineTest, public testing::WithParamInterface<std::string> {
protected:
    BothDoorsTest() {
        if (GetParam() == "Https") UseHttps();
    }
};

#define THROUGH_BOTH_DOORS(Suite)                                            \
    INSTANTIATE_TEST_SUITE_P(, Suite, testing::Values("InProcess", "Https"), \
                             [](const auto& door) { return door.param; })
