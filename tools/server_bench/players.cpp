// A few players at a player's pace through one address, such as a proxy in front of several servers, over the same
// library as the game and with its connections kept as the game keeps them. Counts every request that failed as the
// game would see it: no answer, an HTTP error or a negative "result_code".
#include "players.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <random>
#include <thread>

#include <CLI/CLI.hpp>
#include <curl/curl.h>
#include <nlohmann/json.hpp>

#include "engine/core/crypto.h"
#include "engine/core/json.h"
#include "engine/core/settings.h"

namespace {

using Fields = std::vector<std::pair<std::string, std::string>>;

struct Options {
    std::string server;
    std::string caFile;
    int players = 8;
    int seconds = 10;
    int pauseMilliseconds = 100;
};

std::string ProofNow() {
    const Settings settings;
    const std::string key = DecodeBase64(settings.Text("server.proof_key")).value_or("");
    const std::string iv = DecodeBase64(settings.Text("server.proof_iv")).value_or("");
    return EncodeBase64(AesCipher::Cbc(key, iv).Encrypt(std::to_string(std::time(nullptr))));
}

size_t Append(char* bytes, size_t size, size_t count, void* body) {
    static_cast<std::string*>(body)->append(bytes, size * count);
    return size * count;
}

class Player {
public:
    Player(const Options& options, std::string userId)
        : options(options), userId(std::move(userId)), curl(curl_easy_init(), curl_easy_cleanup) {
        CURL* easy = curl.get();
        curl_easy_setopt(easy, CURLOPT_CAINFO, options.caFile.c_str());
        curl_easy_setopt(easy, CURLOPT_TIMEOUT, 5L);
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Append);
    }

    // Answers what went wrong, or nothing.
    std::string Post(const std::string& path, const Fields& fields, Json* answer = nullptr) {
        CURL* easy = curl.get();
        const std::unique_ptr<curl_mime, void (*)(curl_mime*)> form(curl_mime_init(easy), curl_mime_free);
        Fields all = {{"game_code", "com.tanquel.ktro"}};
        if (!token.empty()) all.emplace_back("user_token", token);
        all.insert(all.end(), fields.begin(), fields.end());
        for (const auto& [name, value] : all) {
            curl_mimepart* part = curl_mime_addpart(form.get());
            curl_mime_name(part, name.c_str());
            curl_mime_data(part, value.data(), value.size());
        }
        const std::string url = "https://" + options.server + "/" + path;
        std::string body;
        curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
        curl_easy_setopt(easy, CURLOPT_MIMEPOST, form.get());
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &body);
        if (const CURLcode result = curl_easy_perform(easy); result != CURLE_OK) {
            return path + ": " + curl_easy_strerror(result);
        }
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        if (status != 200) return path + ": HTTP " + std::to_string(status);
        try {
            Json parsed = ParseJson(body);
            if (parsed.at("result_code").get<int>() < 0) return path + " answered " + body;
            if (answer) *answer = std::move(parsed);
        } catch (const std::exception&) {
            return path + ": an unreadable answer";
        }
        return {};
    }

    // A sign-in, then saves, scores and board reads in turn, as a player between matches.
    std::string Next(int step) {
        switch (step % 4) {
            case 0: {
                token.clear();
                Json answer;
                std::string failure =
                    Post("user/v2/info",
                         {{"auth_code", ProofNow()}, {"platform", "bench"}, {"user_id", userId}, {"user_nation", "kr"}},
                         &answer);
                if (failure.empty()) token = answer["user_data"]["user_token"];
                return failure;
            }
            case 1: return Post("game/save", {{"game_key", "data"}, {"game_data", std::string(6000, 'p')}});
            case 2: return Post("leaderboard/v2/get", {{"lb_code", "250311ppsm"}, {"round", "1"}});
            default: return Post("game/get", {{"game_key", "data"}});
        }
    }

private:
    const Options& options;
    std::string userId;
    std::string token;
    std::unique_ptr<CURL, void (*)(CURL*)> curl;
};

}  // namespace

int RunPlayers(int argc, char** argv) {
    Options options;
    CLI::App app("A few players at a player's pace, who count every request that failed.",
                 "thirdtouch-server-bench players");
    app.add_option("--server", options.server, "HOST:PORT that the players use")->required();
    app.add_option("--ca", options.caFile, "The certificate that they trust")->required();
    app.add_option("--players", options.players)->capture_default_str();
    app.add_option("--seconds", options.seconds)->capture_default_str();
    app.add_option("--pause-ms", options.pauseMilliseconds, "Between a player's requests")->capture_default_str();
    CLI11_PARSE(app, argc, argv);

    curl_global_init(CURL_GLOBAL_DEFAULT);
    std::atomic<int64_t> requests = 0;
    std::atomic<int64_t> failures = 0;
    std::mutex mutex;
    std::vector<std::string> failed;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(options.seconds);
    {
        std::vector<std::jthread> threads;
        for (int index = 0; index < options.players; ++index) {
            threads.emplace_back([&, index] {
                Player player(options, "player" + std::to_string(index));
                std::mt19937 random(index);
                for (int step = 0; std::chrono::steady_clock::now() < end; ++step) {
                    const std::string failure = player.Next(step);
                    ++requests;
                    if (!failure.empty()) {
                        ++failures;
                        const std::lock_guard lock(mutex);
                        failed.push_back(failure);
                        // A token that was never given stays missing; the next sign-in brings one.
                        if (step % 4 != 0) step += 3 - step % 4;
                    }
                    const int pause = options.pauseMilliseconds / 2 +
                                      static_cast<int>(random() % std::max(1, options.pauseMilliseconds));
                    std::this_thread::sleep_for(std::chrono::milliseconds(pause));
                }
            });
        }
    }
    std::printf("%d players, %lld requests, %lld failed\n", options.players, static_cast<long long>(requests.load()),
                static_cast<long long>(failures.load()));
    for (size_t shown = 0; shown < failed.size() && shown < 10; ++shown) std::printf("  %s\n", failed[shown].c_str());
    std::fflush(stdout);
    curl_global_cleanup();
    return failures ? 1 : 0;
}
