// The ways out of a match, which the result window and the pause menu share.
#pragma once

#include "app/scenes/loading_type.h"
#include "engine/core/event.h"

namespace InGame::MatchExits {

// While this holds, a scene load would be dropped.
bool IsSceneChanging();

void ToLobby();
void ToMatch(const PlayRequest& request);
// The same kind of match on the same stage, without a head start. Hot time carries over.
void Replay();

// Runs `leave` at once or, when a store review is asked for, after the answer.
void AfterReview(Callback leave);
void AfterAdvertAndReview(Callback leave);

}  // namespace InGame::MatchExits
