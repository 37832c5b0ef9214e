// Whatever comes from the disk or the network may be anything. The game may refuse it, but it never crashes, logs an
// error or traps the player.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "drive/driver.h"
#include "drive/monkey.h"
#include "drive/sight.h"
#include "engine/core/files.h"
#include "engine/io/http.h"
#include "match/setup/ladder_opponent.h"
#include "support/match_test.h"
#include "support/mutation.h"

namespace {

// Stands between the game and the transport it had, and spoils about one answer in three. Requests
// pass through untouched; only the bodies of answers change.
class MutatingTransport final : public HttpTransport {
public:
    // SetTransport(nullptr) hands over the transport in use, which this one then owns and forwards
    // to. It therefore has to be built before it is installed itself.
    explicit MutatingTransport(Mutator& mutator) : mutator(mutator), inner(Service<Http>().SetTransport(nullptr)) {}

    // The caller gets the future of the mutated answer, which stays open until Poll finds the
    // sound one done.
    Future<HttpResponse> Send(const HttpRequest& request) override {
        return exchanges.emplace_back(inner->Send(request)).mutated.GetFuture();
    }

    void Poll() override {
        inner->Poll();
        // The list is moved aside first, so that a Send made while an answer is being resolved can
        // append to exchanges without upsetting this loop. Unfinished exchanges go back for the
        // next Poll.
        for (Exchange& exchange : std::exchange(exchanges, {})) {
            if (!exchange.sound.Done()) {
                exchanges.push_back(std::move(exchange));
                continue;
            }
            HttpResponse response = exchange.sound.Get();
            // Sound answers in between let the player get further.
            if (mutator.random.Range(0, 2) == 0) response.body = mutator.Mutate(response.body);
            exchange.mutated.Resolve(std::move(response));
        }
    }

private:
    struct Exchange {
        Future<HttpResponse> sound;
        Promise<HttpResponse> mutated;
    };

    // Borrowed from the test, so it must outlive the transport.
    Mutator& mutator;
    std::unique_ptr<HttpTransport> inner;
    std::vector<Exchange> exchanges;
};

// Plays a scripted journey before each test to obtain saves with real progress in them, which the
// tests then spoil or start from.
class MutatedInputTest : public testing::Test {
protected:
    MutatedInputTest() {
        // Declared before the driver, so the folder is still there while the driver is torn down.
        const TemporaryFolder folder;
        drive::Driver driver(InLobby(folder));
        driver.RunFile(THIRDTOUCH_JOURNEYS "/steps/well_played.drive");
        driver.Finish();
        // Without its digest, as an older version wrote it, so that a mutation reaches the game's readers rather than
        // sending the whole file aside.
        nlohmann::json file = nlohmann::json::parse(ReadFile(folder / "preferences.json"));
        file.erase("~sha256");
        saves = file.dump(2);
    }

    // Each call draws a new seed, so the launches differ from one another.
    drive::Options InLobby(const TemporaryFolder& folder) {
        return {.launch = {.seed = mutator.random.Next(), .dataDir = folder.Path(), .scene = "lobby"}};
    }

    // Opens those of the lobby's windows that nothing is in the way of, and pokes about in each.
    void Explore(drive::Session& session, std::initializer_list<const char*> buttons) {
        session.RunSeconds(1);
        for (const char* button : buttons) {
            // Escape closes whatever covers the button, up to four times. If the button still
            // can't be tapped, the random play goes on with what is on screen.
            for (int tries = 0; tries < 4 && !TryTap(session, button); ++tries) {
                session.HitKey(Key::Escape);
                session.RunSeconds(0.4f);
            }
            session.RunSeconds(0.4f);
            drive::PlayAtRandom(session, mutator.random, 3);
        }
        session.Finish();
    }

    Mutator mutator;
    std::string saves;

private:
    // A button that is absent or covered makes PressablePointOf throw; here that is an ordinary
    // outcome, reported as false so that Explore can try again.
    static bool TryTap(drive::Session& session, const char* button) {
        Vec2 point;
        try {
            point = drive::PressablePointOf(button);
        } catch (const Error&) {
            return false;
        }
        session.Tap(point);
        return true;
    }
};

TEST_F(MutatedInputTest, NoSavesBreakTheGame) {
    for (int round = 0; round < 6; ++round) {
        std::string mutated = saves;
        // Damage grows with the rounds: the first spoils the saves once, the last six times over.
        for (int i = 0; i <= round; ++i) mutated = mutator.Mutate(mutated);
        const TemporaryFolder folder;
        WriteFile(folder / "preferences.json", mutated);
        drive::Session session(InLobby(folder));
        Explore(session, {"btnAttend", "btnMission", "btnReward", "btnCollection", "btnGacha", "btnStatus",
                          "btnCostume", "btnChallenge", "btnStageStart"});
    }
}

TEST_F(MutatedInputTest, NoServerAnswersBreakTheGame) {
    for (int round = 0; round < 6; ++round) {
        const TemporaryFolder folder;
        WriteFile(folder / "preferences.json", saves);
        drive::Session session(InLobby(folder));
        // The first two rounds skip this wait, so their login can meet spoilt answers too.
        if (round > 1) session.RunSeconds(1);  // Past the login.
        // Comes after the session is made, because the new transport wraps whichever one is
        // installed at that moment.
        Service<Http>().SetTransport(std::make_unique<MutatingTransport>(mutator));
        Explore(session, {"btnRank", "btnChallenge", "ChallengeRankPopup/btnRank", "btnChallenge", "btnRank3"});
    }
}

using MutatedSnapshotTest = MatchTest;

TEST_F(MutatedSnapshotTest, WhateverIsAcceptedCanBePlayedAgainst) {
    Mutator mutator;
    std::string text = Rival().Serialize();
    // Only accepted mutants are kept and mutated further, so changes pile up while the text still
    // parses. That is also why value() below can count on a result, provided Rival's own text
    // parses.
    for (int round = 0; round < 200; ++round) {
        const std::string mutated = mutator.Mutate(text);
        if (PvpInfo::Parse(mutated, 1)) text = mutated;
    }
    Service<LadderOpponent>().pvpInfo = PvpInfo::Parse(text, 1).value();
    StartMatch(eInGameType::PVP, 0, Players::WithAi);
    EXPECT_TRUE(PlayUntil([&] { return points.size() == 2; }, 240)) << text;
}

}  // namespace
