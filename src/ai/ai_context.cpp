/*
 * Prepares the players' chances for a match and runs their trees tick by tick. Setup ends what the
 * trees were doing and fills perInfoTable, which PerInfo and UpdateFlags then read. Update walks a
 * cached list sorted by which side has the ball, and the order of that list decides who can claim
 * a role first.
 */
#include "ai/ai_context.h"

#include "ai/behaviour_tree_component.h"
#include "app/game_manager.h"
#include "match/game_3vs3.h"
#include "match/game_template_vs_mode.h"
#include "match/player/human.h"
#include "match_ui/controls/human_auto_controller.h"

namespace InGame {
namespace {

GameTemplate_VsMode& Game() { return *GameManager::Instance().game_VsMode(); }

PlayerTree& TreeOf(const Human& human) { return human.Get<BehaviourTreeComponent>()->BehaviourTree(); }

// The left team plays with the user's own rates, and in a mirror match so does the right. The left
// is tested first, so the other match types matter only for the right team.
AI_Behaviour_Per_Info RatesOf(Human& human) {
    AI_Behaviour_Per_Info info;
    info.human = &human;
    const ePositionType position = human.ePositionType;
    const eInGameType type = GameManager::Instance().PlayInGameType;
    if (human.isLeftTeam || type == eInGameType::MIRROR) {
        info.Setup_For_UnitAiRateData(position);
    } else if (type == eInGameType::USERMATCH || type == eInGameType::PVP3) {
        info.Setup_For_UserMatchPvpUnitInfo(position);
    } else if (type == eInGameType::PVP) {
        info.Setup_For_PvpUnitInfo(position);
    } else {
        info.Setup_For_InfoGameInfo(position);
    }
    return info;
}

}  // namespace

void AI_Context::Fields(FieldVisitor& field) {
    field("isReceive", isReceive);
    field("isBlocking", isBlocking);
    field("isServeBall", isServeBall);
    field.Optional("blockList", blockList);
    field("hitAngleMin", hitAngleMin);
    field("hitAngleMax", hitAngleMax);
    field("hitMagMin", hitMagMin);
    field("hitMagMax", hitMagMax);
}

void AI_Context::Setup() {
    isReceive = isBlocking = false;
    AbortTrees();
    FillPerInfoTable();
}

void AI_Context::AbortTrees() {
    for (const Human* human : Game().Everyone()) TreeOf(*human).Abort();
}

void AI_Context::FillPerInfoTable() {
    for (const bool isLeft : {true, false}) {
        auto& team = perInfoTable[isLeft];
        for (Human* human : Game().TeamOf(isLeft)) {
            // The table is not cleared first, so filling it again for the same positions ends in
            // this error too.
            if (!team.emplace(human->ePositionType, RatesOf(*human)).second)
                throw Error("a team has two players at {}", NameOf(human->ePositionType));
        }
    }
}

void AI_Context::Update() {
    const GameTemplate_VsMode& game = Game();
    // The empty list forces the first fill, when _isleftBall may already match the game. After
    // that the list is rebuilt when the ball changes sides, not when a team changes.
    if (humanList.empty() || _isleftBall != game.isLeftBall) {
        _isleftBall = game.isLeftBall;
        humanList.clear();
        for (const bool isLeft : {_isleftBall, !_isleftBall}) {
            for (const Ref<Human>& human : game.TeamOf(isLeft)) {
                humanList.push_back({human, human->Get<BehaviourTreeComponent>()});
            }
        }
    }
    const Game_3vs3& match = *GameManager::Instance().game_3vs3();
    for (const Ticked& each : humanList) {
        // A quick attack hits inside the tick, and a fourth touch there ends the rally: a tree ticked after the point
        // routine has aborted them all would keep its roles into the next rally.
        if (match.isScoreCheck()) break;
        if (each.human->isAi()) each.tree->BehaviourTree().Execute();
    }
    // Reset after the loop, since conditions such as Cnd_Auto_Flag_Sliding ask the controller
    // while the trees run.
    game.playerAutoController->FlagReset();
}

// Throws when the table has no entry for the player's side and position, so Setup must come first.
AI_Behaviour_Per_Info& AI_Context::PerInfo(const Human& human) {
    return perInfoTable.at(human.isLeftTeam).at(human.ePositionType);
}

void AI_Context::UpdateFlags() {
    for (const bool isLeft : {true, false}) {
        for (auto& [position, info] : perInfoTable[isLeft]) info.UpdateFlag();
    }
}

}  // namespace InGame
