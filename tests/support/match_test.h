// A fixture that plays in the real match scene with the shipped tables. Unless a test asks for the AI, nobody moves
// except by the requests that the test queues.
#pragma once

#include "data/data_manager_qd.h"
#include "match/ball/ball.h"
#include "match/game_3vs3.h"
#include "match/player/human.h"
#include "profile/pvp_info.h"
#include "support/game_test.h"

class MatchTest : public GameTest {
protected:
    enum class Players { Still, WithAi };

    MatchTest();

    // Sets the match up. A ladder or a series meets `Rival()`, unless the test has chosen an opponent.
    void LoadMatch(eInGameType type = eInGameType::PRACTICE, int stageIdx = 0, Players players = Players::Still);
    // The same, and on through the opening until the first server holds the ball.
    void StartMatch(eInGameType type = eInGameType::PRACTICE, int stageIdx = 0, Players players = Players::Still);
    // Through the opening or a point: until somebody holds the ball or the match is over.
    void AwaitServe();

    // Three teams of the starting units. Every stat of unit number n is `kRivalStat` + n.
    static PvpInfo Rival();
    static constexpr int kRivalStat = 120;

    static InGame::Game_3vs3& Match() { return *Game().game_3vs3(); }
    static InGame::Ball& Ball() { return Match().ball(); }
    static InGame::Human& Left(ePositionType position = ePositionType::WS) { return *Match().PlayerAt(true, position); }
    static InGame::Human& Right(ePositionType position = ePositionType::WS) {
        return *Match().PlayerAt(false, position);
    }

    // Skips the serve: the ball is live and high up, and `toucher` has just made its side's touch number `touches`.
    void OpenRally(InGame::Human& toucher, int touches = 3);
    static void Throw(Vec2 from, Vec2 velocity);
    // Reports a contact of a player who plays just that action, without any time passing.
    static void Touch(InGame::Human& human, InGame::eHumanAction action, bool isHardBlock = false);
    // Drops the ball on the floor there and runs until the point is scored.
    void Land(float x);
    // Plays a rally that this side wins, up to the next serve.
    void WinPoint(bool isLeft);

    // Puts the test's own rows in place of a table that was not looked up yet.
    template <class Row>
    static void UseTable(std::vector<Row> rows) {
        GameTables tables = DataManagerQD::Tables();
        tables.Set(std::move(rows));
        DataManagerQD::SetTables(std::move(tables));
    }

    float frameSeconds = kFrame;
    // Since the match was loaded.
    std::vector<InGame::eTouchKind> touches;
    std::vector<InGame::eScoringType> points;

    // Like `RunUntil`, at `frameSeconds` a frame.
    bool PlayUntil(const std::function<bool()>& condition, float seconds = 20);

private:
    static void ChooseOpponent(eInGameType type, int stageIdx);
};
