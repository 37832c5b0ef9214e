// The lessons of the step tutorial, in their order. SUB1 is the under-hand serve and SUB2 the jump serve.
#pragma once

#include "engine/core/enum_names.h"

namespace InGame {

NAMED_ENUM(eTutorialStep, TUTORIAL_START, SUB1, SUB2, RECEIVE, SPIKE, TOSS, BLOCKING, SLIDING, TUTORIAL_END, Max);

// The text key of a lesson's title; null for the steps around the lessons.
constexpr const char* TitleKeyOf(eTutorialStep step) {
    switch (step) {
        case eTutorialStep::SUB1: return "Tutorial_UnderHand_Serve";
        case eTutorialStep::SUB2: return "Tutorial_Spike_Serve";
        case eTutorialStep::RECEIVE: return "Tutorial_Receive";
        case eTutorialStep::SPIKE: return "Tutorial_Spike";
        case eTutorialStep::TOSS: return "Tutorial_Toss";
        case eTutorialStep::BLOCKING: return "Tutorial_Blocking";
        case eTutorialStep::SLIDING: return "Tutorial_Sliding";
        default: return nullptr;
    }
}

}  // namespace InGame
