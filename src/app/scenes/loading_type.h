// The kinds of scene change, and what a change into a match says about that match.
#pragma once

#include <optional>

#include "data/enums/in_game_type.h"

NAMED_ENUM(eLoadingType, TITLE_TO_MAINLOBBY, MAINLOBBY_TO_INGAME, INGAME_TO_MAINLOBBY, INGAME_TO_INGAME,
           TITLE_TO_INGAME, Max);

// A game type or stage that is left out stays as it is.
struct PlayRequest {
    std::optional<eInGameType> gameType;
    std::optional<int> stageIdx;
    bool stageReward = false;
    bool hotTime = false;
};

constexpr bool LeadsToMatch(eLoadingType type) {
    return type == eLoadingType::MAINLOBBY_TO_INGAME || type == eLoadingType::INGAME_TO_INGAME ||
           type == eLoadingType::TITLE_TO_INGAME;
}
