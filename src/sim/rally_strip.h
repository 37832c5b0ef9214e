// Draws one rally of a match of AI against AI, a frame at a time, as a player would see it: for judging the look of
// play, which no count shows. The same options draw the same rally.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/enums/grade.h"

namespace sim {

struct StripOptions {
    uint64_t seed = 0;
    eGrade left = eGrade::B;
    eGrade right = eGrade::B;
    // In place of the right team: this stage, counted from 0, with its own opponents.
    std::optional<int> stage;
    // Counted from 0: the rally after that many points.
    int rally = 0;
    int width = 1600;
    int height = 900;
    float everySeconds = 0.25f;
    std::string folder = ".";
};

struct Strip {
    // In order: frame_NNN.png, with "_touch" at a touch and "_overlap" where two team-mates are drawn on each other.
    std::vector<std::string> files;
    int overlappingFrames = 0;
};

// Starts an engine of its own, so none may be running.
Strip DrawRally(const StripOptions& options);

}  // namespace sim
