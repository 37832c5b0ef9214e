// Times the game server's handler on a score board of 100,000 players, over a database on the disk. With `load` first
// it drives running servers instead (load.cpp), with `players` a few players at a player's pace (players.cpp), and
// with `hold` holds connections open on one (hold.cpp); with "door", "slow" or "flood" it starts a server program of
// its own and loads it over HTTPS (door_load.h).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>

#include <nlohmann/json.hpp>

#include "backend/game_server.h"
#include "door_load.h"
#include "engine/core/crypto.h"
#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/core/settings.h"
#include "hold.h"
#include "load.h"
#include "players.h"

namespace {

constexpr int kPlayers = 100'000;
constexpr int kSamples = 2000;
constexpr int kNow = 1'750'000'000;

using Fields = std::vector<std::pair<std::string, std::string>>;

std::string Post(backend::GameServer& server, const char* path, Fields fields) {
    fields.emplace_back("game_code", "com.tanquel.ktro");
    fields.emplace_back("lb_code", "250311ppsm");
    const std::string answer = server.Handle({path, std::move(fields)}).body;
    if (!answer.starts_with(R"({"result_code":)") || answer.starts_with(R"({"result_code":-)")) {
        throw std::runtime_error(path + (" answered " + answer));
    }
    return answer;
}

void Measure(const char* name, const std::function<void(int sample)>& request) {
    std::vector<double> times;
    for (int sample = 0; sample < kSamples; ++sample) {
        const auto start = std::chrono::steady_clock::now();
        request(sample);
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    std::printf("%-12s p50 %.3f ms   p99 %.3f ms   max %.3f ms\n", name, times[kSamples / 2],
                times[kSamples * 99 / 100], times.back());
}

}  // namespace

int main(int argc, char** argv) try {
    if (argc > 1 && std::string_view(argv[1]) == "load") return RunLoad(argc - 1, argv + 1);
    if (argc > 1 && std::string_view(argv[1]) == "players") return RunPlayers(argc - 1, argv + 1);
    if (argc > 1 && std::string_view(argv[1]) == "hold") return hold::Run(argc - 1, argv + 1);
    if (argc > 1) return door_load::Run(argv[1]);
    const TemporaryFolder folder;
    auto config = backend::Config::Read(
        Settings(), [](const std::string&) { return ""; }, folder.Path());
    config.now = [] { return kNow; };
    const std::string proof =
        EncodeBase64(AesCipher::Cbc(config.proofKey, config.proofIv).Encrypt(std::to_string(kNow)));
    backend::GameServer server(config);

    std::mt19937 random;
    std::vector<std::string> tokens;
    const auto saveScore = [&](const std::string& token, int score) {
        Post(server, "leaderboard/v2/save", {{"user_token", token}, {"round", "1"}, {"score", std::to_string(score)}});
    };
    for (int player = 0; player < kPlayers; ++player) {
        const Fields form = {
            {"auth_code", proof}, {"platform", "bench"}, {"user_id", std::to_string(player)}, {"user_nation", "kr"}};
        tokens.push_back(ParseJson(Post(server, "user/v2/info", form))["user_data"]["user_token"]);
        saveScore(tokens.back(), random() % kPlayers);
    }

    const auto anyToken = [&] { return tokens[random() % kPlayers]; };
    Measure("range of 100", [&](int) {
        const int start = 1 + random() % (kPlayers - 100);
        Post(server, "leaderboard/v2/range",
             {{"user_token", anyToken()},
              {"rank_start", std::to_string(start)},
              {"rank_end", std::to_string(start + 99)}});
    });
    Measure("new best", [&](int sample) { saveScore(anyToken(), kPlayers + sample); });
    Measure("cloud save", [&](int) {
        Post(server, "game/save",
             {{"user_token", anyToken()}, {"game_key", "data"}, {"game_data", std::string(20'000, 'x')}});
    });
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
}
