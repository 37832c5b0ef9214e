/*
 * Answers from the state of the match at the moment of asking; nothing is kept between calls.
 */
#include "ai/conditions.h"

#include "app/game_manager.h"
#include "match/game_template_vs_mode.h"
#include "match/player/human.h"
#include "match_ui/controls/human_auto_controller.h"

bool Cnd_AITeam::Evaluate(Object* subject) const {
    const auto* game = GameManager::Instance().game_VsMode();
    // With no hand-steered player in the match, both teams count as AI teams.
    return game && (!game->player || game->player->isLeftTeam != subject->Get<InGame::Human>()->isLeftTeam);
}

bool Cnd_Auto_Flag_Sliding::Evaluate(Object* subject) const {
    const auto* game = GameManager::Instance().game_VsMode();
    // PlayerAuto may be empty, so it is tested before its owner is compared with the subject.
    return game && game->PlayerAuto && &game->PlayerAuto->Owner() == subject &&
           game->playerAutoController->IsOnSliding();
}

bool Cnd_LastTouch_Position::Evaluate(Object* /*subject*/) const {
    const auto* game = GameManager::Instance().game_VsMode();
    return game && game->lastTouchHuman && game->lastTouchHuman->ePositionType == position;
}
