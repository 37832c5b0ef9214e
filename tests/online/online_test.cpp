/*
 * Puts the game's client together with a test server and gives the online tests their steps:
 * answering, restarting, saving and waiting. A Recorder wrapped around the game's transport notes
 * the paths sent and the answers still open. Settle depends on it to know when the network is
 * quiet, and TakePaths empties its list of paths. The server is the one in the process until
 * UseHttps puts another behind a local HTTPS door.
 */
#include "online/online_test.h"

#include <unistd.h>

#include "backend/https/https_door.h"
#include "engine/core/files.h"
#include "engine/io/resources.h"
#include "engine/io/wall_clock.h"
#include "engine/scene/scenes.h"
#include "online/in_process_server.h"
#include "online/protocol/server_api.h"
#include "ui/popups/toast_popup.h"

// The order of the members matters: the door uses the server and the certificate kept in the
// folder, and being last it is destroyed first. Port 0 lets the system choose a free one.
struct OnlineTest::Https {
    TemporaryFolder folder;
    backend::GameServer server{backend::Config::Read(
        Settings(), [](const std::string& path) { return Service<Resources>().Read(path); }, "")};
    backend::HttpsDoor door{server, "127.0.0.1", 0, backend::OwnCertificate(folder.Path(), "127.0.0.1")};
};

class OnlineTest::Recorder final : public HttpTransport {
public:
    explicit Recorder(std::unique_ptr<HttpTransport> inner) : inner(std::move(inner)) {}

    Future<HttpResponse> Send(const HttpRequest& request) override {
        paths.emplace_back(request.Path().substr(1));
        HttpRequest sent = request;
        sent.timeoutSeconds *= timeoutScale;
        return answers.emplace_back(inner->Send(sent));
    }
    void Poll() override { inner->Poll(); }
    // An answer that has just arrived counts: the next request may follow from it.
    bool IsBusy() {
        // erase_if answers how many it removed, so the arrival of the last answer still makes this
        // call busy once.
        return std::erase_if(answers, [](const auto& answer) { return answer.Done(); }) || !answers.empty();
    }

    std::vector<std::string> paths;
    float timeoutScale = 1;

private:
    std::unique_ptr<HttpTransport> inner;
    std::vector<Future<HttpResponse>> answers;
};

OnlineTest::OnlineTest() {
    Service<Resources>().Override("Scenes/IntroScene.xml", "<scene><include template='RootCanvas'/></scene>");
    RunSeconds(0.2f);
    Record();
}

// The game's connections go first, so that the door need not wait for them.
OnlineTest::~OnlineTest() { Service<Http>().SetTransport(nullptr); }

void OnlineTest::Record() {
    // SetTransport hands back the transport in use, which becomes the inner one; recorder stays a
    // plain pointer to what the service then owns.
    auto made = std::make_unique<Recorder>(Service<Http>().SetTransport(nullptr));
    recorder = made.get();
    Service<Http>().SetTransport(std::move(made));
}

backend::GameServer& OnlineTest::Server() { return https ? https->server : Service<InProcessServer>().Server(); }

void OnlineTest::UseHttps(bool trustsCertificate) {
    setenv("no_proxy", "127.0.0.1", 1);
    https = std::make_unique<Https>();
    Set("server.host", "127.0.0.1:" + std::to_string(https->door.Port()));
    // A certificate from another folder does not vouch for the door's, so the connection is
    // refused.
    const TemporaryFolder stranger;
    Set("network.ca_file",
        backend::OwnCertificate(trustsCertificate ? https->folder.Path() : stranger.Path(), "127.0.0.1").certificate);
    ConnectToNetwork();
    ConnectToGameServer();
    Record();
    // The stored token belongs to the other server; without it the restart signs up here.
    Stored().DeleteAll();
    Restart();
    TakePaths();
}

void OnlineTest::ScaleTimeouts(float scale) { recorder->timeoutScale = scale; }

void OnlineTest::Settle() {
    constexpr int kQuietFrames = 4;
    constexpr float kShortFrame = 0.0001f;
    // Any activity starts the count of four again. Over HTTPS real time is needed, so the frames
    // are made tiny and the sleep waits without moving the game's clock far.
    for (int quiet = 0; quiet < kQuietFrames; quiet = recorder->IsBusy() ? 0 : quiet + 1) {
        RunFrames(1, https ? kShortFrame : kFrame);
        if (https) usleep(200);
    }
}

void OnlineTest::Restart() {
    Game().ResetGame();
    StartUpAgain();
}

bool OnlineTest::FollowsRestart() {
    RunFrames(2);
    if (Game().IsInitStart) return false;
    StartUpAgain();
    return true;
}

void OnlineTest::StartUpAgain() {
    RunFrames(2);
    TakePaths();
    Game().StartRoutine(Game().InitDefaultManagerAsync({}));
    EXPECT_TRUE(RunUntil([] { return Game().IsInitComplated; }));
    Windows().SetRootCanvas(*Service<Scenes>().Find("[Root]Canvas"));
    Settle();
    RunSeconds(kFadeSeconds);
}

std::vector<std::string> OnlineTest::TakePaths() { return std::exchange(recorder->paths, {}); }

void OnlineTest::Answer(std::string path, backend::Response response) {
    Server().Intercept([=](const backend::Request& request) {
        // Other paths get nullopt and with it the server's own answer.
        return path.empty() || request.path == path ? std::optional(response) : std::nullopt;
    });
}

void OnlineTest::SaveLocally(int gold, int seconds) {
    // The clock moves first and stays moved, so that the save is dated after the move.
    Service<WallClock>().Move(TimeSpan::FromSeconds(seconds));
    Profile().gold = gold;
    Game().Save();
}

void OnlineTest::SaveInCloud(int gold, int seconds) {
    UserInfo profile;
    profile.gold = gold;
    profile.SetLastSaveTime(Game().Now().AddSeconds(seconds).ToString());
    EXPECT_TRUE(Await(Network().StartTask(ServerApi::SaveUserInfoToServer(profile.Serialize()))));
}

int OnlineTest::GoldInCloud() {
    return UserInfo::Parse(Await(Network().StartTask(ServerApi::LoadUserInfoFromServer())).value())->gold;
}

std::string OnlineTest::TakeToast() {
    if (!IsOpen<ToastPopup>()) return "";
    RunFrames(3);
    const std::string text = TextOf("ToastPopup");
    // Waits the toast out, so that the next call cannot read the same one again.
    RunUntil([] { return !IsOpen<ToastPopup>(); });
    RunSeconds(kFadeSeconds);
    return text;
}

void OnlineTest::TapAndSettle(std::string_view name) {
    RunSeconds(kFadeSeconds);
    Tap(name);
    Settle();
}
