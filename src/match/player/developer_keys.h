// Steers the user's player from a keyboard: A and D walk, L jumps and spikes, K digs, blocks and serves, I sets,
// J slides, feints and serves under-hand.
#pragma once

#include <vector>

class Input;

namespace InGame {

class Human;

// Queues the requests for the keys that went down or up in this frame.
void QueueDeveloperKeys(Human& human);

// The ways in which this frame's presses and releases of A and D turn the walk, in order: -1 left, 1 right, 0 stop.
// The touch controls lean the slider's knob to the last of them.
std::vector<int> WalkKeyTurns(const Input& input);

}  // namespace InGame
