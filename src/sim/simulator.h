// Plays whole matches of AI against AI in the real match scene, with the shipped tables and trees and without drawing.
// The same options give the same matches.
#pragma once

#include <optional>
#include <vector>

#include "data/enums/grade.h"
#include "sim/scripted_user.h"
#include "sim/tally.h"

namespace sim {

struct Options {
    // For each stage, when stages are given.
    int matches = 100;
    uint64_t seed = 0;
    // Each match draws three units a side and plays them at the grade's base stats.
    eGrade left = eGrade::B;
    eGrade right = eGrade::B;
    // In place of the right team: these stages, with their own opponents and goals.
    std::vector<int> stages;
    // Someone at the automatic controls of the left team's first player, in place of its AI.
    std::optional<eUserStyle> user;
    float userLateSeconds = ScriptedUser::kLateSeconds;
    // Colliders and scripted flights move by frames, so a change should be tried on a slow device too.
    int framesPerSecond = 60;
    // Also runs what only shows, such as particles and emotes, as the game does. The matches stay the same.
    bool presented = false;
};

// Starts engines of its own, so none may be running. Throws for a stage that does not exist.
Tally Simulate(const Options& options);

}  // namespace sim
