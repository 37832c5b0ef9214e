// A game server on a clock that the test moves, and players who talk to its handler directly. With
// THIRDTOUCH_TEST_STORE=postgresql each test has a database of its own in the cluster that THIRDTOUCH_TEST_POSTGRESQL
// names; otherwise the store is SQLite, in memory unless a test gives a folder.
#pragma once

#include <atomic>
#include <cstdlib>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "backend/game_server.h"
#include "backend/storage/postgresql_database.h"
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

inline bool IsOnPostgres() {
    const char* store = std::getenv("THIRDTOUCH_TEST_STORE");
    return store && std::string_view(store) == "postgresql";
}

// A database of its own on PostgreSQL, dropped at the end; nothing on SQLite.
class TestDatabase {
public:
    TestDatabase() {
        if (!IsOnPostgres()) return;
        const char* cluster = std::getenv("THIRDTOUCH_TEST_POSTGRESQL");
        if (!cluster || !*cluster) return;
        static std::atomic<int> count;
        admin = cluster;
        name = fmt::format("test_{}_{}", getpid(), ++count);
        backend::PostgresDatabase(admin).RunScript("CREATE DATABASE " + name);
    }
    ~TestDatabase() {
        if (!name.empty()) backend::PostgresDatabase(admin).RunScript("DROP DATABASE " + name + " WITH (FORCE)");
    }
    TestDatabase(const TestDatabase&) = delete;

    // Whether the tests have a store to run on.
    static bool CanRun() {
        const char* cluster = std::getenv("THIRDTOUCH_TEST_POSTGRESQL");
        return !IsOnPostgres() || (cluster && *cluster);
    }
    // Empty on SQLite.
    std::string Url() const {
        return name.empty() ? "" : admin + (admin.find('?') == admin.npos ? "?" : "&") + "dbname=" + name;
    }

private:
    std::string admin;
    std::string name;
};

class ServerTest : public testing::Test {
protected:
    ServerTest() { Open(); }

    // With a folder, on SQLite, the store is a file in it.
    void Open(const std::string& folder = {}) { Open(TestConfig(folder)); }
    void Open(backend::Config config) {
        server.reset();
        server.emplace(OnTestStore(std::move(config)));
    }
    // The test's clock, and its store unless the config names another database.
    backend::Config OnTestStore(backend::Config config) {
        config.now = [this] { return now; };
        if (IsOnPostgres() && !config.database.starts_with("postgresql:")) config.database = database.Url();
        return config;
    }

    Json PostOn(backend::GameServer& on, const std::string& path, Fields fields) {
        fields.emplace_back("game_code", "com.tanquel.ktro");
        const backend::Response response = on.Handle({path, fields});
        EXPECT_EQ(response.status, 200) << path << ": " << response.body;
        return response.status == 200 ? ParseJson(response.body) : Json{{"result_code", 0}};
    }
    Json Post(const std::string& path, Fields fields) { return PostOn(*server, path, std::move(fields)); }
    Json AsOn(backend::GameServer& on, const std::string& token, const std::string& path, Fields fields = {}) {
        fields.emplace_back("user_token", token);
        return PostOn(on, path, std::move(fields));
    }
    Json As(const std::string& token, const std::string& path, Fields fields = {}) {
        return AsOn(*server, token, path, std::move(fields));
    }
    static int Code(const Json& answer) { return answer.at("result_code"); }

    // Answers the token. The user id becomes the nickname.
    std::string SignUp(const std::string& userId) {
        const std::string token = Post("user/v2/info", SignUpForm(userId, now))["user_data"]["user_token"];
        As(token, "user/nick", {{"nickname", userId}});
        return token;
    }

    int64_t now = 1'750'248'000;  // Wednesday, 18 June 2025, 12:00 UTC
    TestDatabase database;
    std::optional<backend::GameServer> server;
};
