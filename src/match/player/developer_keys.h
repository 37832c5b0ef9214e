// Steers the user's player from a keyboard: A and D walk, L jumps and spikes, K digs, blocks and serves, I sets,
// J slides, feints and serves under-hand.
#pragma once

namespace InGame {

class Human;

// Queues the requests for the keys that went down or up in this frame.
void QueueDeveloperKeys(Human& human);

}  // namespace InGame
