// Turns a finished 3-vs-3 match into what lasts: stars, rewards, the ladder rank or a series round, and the play-end
// record. It also opens the window that comes next.
#pragma once

#include "data/enums/in_game_type.h"
#include "match/game_template.h"

class GameManager;
struct StageData;

namespace InGame {

class GameTemplate_VsMode;

class MatchOutcome {
public:
    explicit MatchOutcome(GameTemplate_VsMode& game);

    void SettleWin();
    void SettleLoss();

    // A win by less than the first threshold earns none.
    static int StarsFor(const StageData& stage, int lead);
    // A series round hands over to the series window instead.
    static bool OpensResult(eInGameType type);

private:
    void WinStage();
    void WinChallenge();
    void WinMirror();
    void WinPractice();
    void WinLadder();
    void ClaimOpponentsRank();
    void LoseLadder();
    void WinRound();
    // Hands over to the series hub, and answers how the series stands.
    int EndRound(int result);
    void SendRecord(const char* result);

    GameTemplate_VsMode& game;
    GameTemplate::PlayEndInfo& record;
    GameManager& manager;
};

}  // namespace InGame
