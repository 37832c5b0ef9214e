// The main loop of a player's run: a window, real time and real input, until the game quits.
#pragma once

struct LaunchOptions;

// Throws, with a message for the player, when the game cannot start.
void Play(const LaunchOptions& options);
