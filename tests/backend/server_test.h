// A game server on a clock that the test moves, and players who talk to its handler directly.
#pragma once

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "backend/game_server.h"
#include "engine/core/crypto.h"
#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/core/settings.h"

using Fields = std::vector<std::pair<std::string, std::string>>;

inline constexpr const char* kStars = "250311opjk";
inline constexpr const char* kLadder = "250311qpn3";
inline constexpr const char* kWeek = "250311iv9d";
inline constexpr int64_t kDay = 24 * 60 * 60;

inline backend::Config TestConfig(const std::string& folder = {}) {
    return backend::Config::Read(
        Settings(), [](const std::string&) { return "darn\n"; }, folder);
}

inline std::string ProofOf(int64_t time) {
    const backend::Config config = TestConfig();
    return EncodeBase64(AesCipher::Cbc(config.proofKey, config.proofIv).Encrypt(std::to_string(time)));
}

inline Fields SignUpForm(const std::string& userId, int64_t time) {
    return {{"auth_code", ProofOf(time)}, {"platform", "google"}, {"user_id", userId}, {"user_nation", "kr"}};
}

class ServerTest : public testing::Test {
protected:
    ServerTest() { Open(); }

    void Open(const std::string& folder = {}) {
        backend::Config config = TestConfig(folder);
        config.now = [this] { return now; };
        server.emplace(config);
    }

    Json Post(const std::string& path, Fields fields) {
        fields.emplace_back("game_code", "com.tanquel.ktro");
        const backend::Response response = server->Handle({path, fields});
        EXPECT_EQ(response.status, 200) << path;
        return ParseJson(response.body);
    }
    Json As(const std::string& token, const std::string& path, Fields fields = {}) {
        fields.emplace_back("user_token", token);
        return Post(path, fields);
    }
    static int Code(const Json& answer) { return answer.at("result_code"); }

    // Answers the token. The user id becomes the nickname.
    std::string SignUp(const std::string& userId) {
        const std::string token = Post("user/v2/info", SignUpForm(userId, now))["user_data"]["user_token"];
        As(token, "user/nick", {{"nickname", userId}});
        return token;
    }

    int64_t now = 1'750'248'000;  // Wednesday, 18 June 2025, 12:00 UTC
    std::optional<backend::GameServer> server;
};
