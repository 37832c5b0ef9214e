// What every engine of the simulator's begins with.
#pragma once

namespace sim {

// Runs the game's start-up on the engine that is running and leaves every player to the AI.
void StartUp();

// Loads a scene alone and waits until it has started.
void LoadScene(const char* name);

}  // namespace sim
