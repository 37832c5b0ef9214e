#include "sim/simulator.h"

#include <gtest/gtest.h>

#include "engine/core/error.h"

namespace {

TEST(SimulatorTest, TheSameSeedPlaysTheSameMatch) {
    const sim::Tally first = sim::Simulate({.matches = 1, .seed = 7});
    EXPECT_EQ(sim::Simulate({.matches = 1, .seed = 7}).digest, first.digest);
    EXPECT_NE(sim::Simulate({.matches = 1, .seed = 8}).digest, first.digest);
    EXPECT_GE(first.points, 5);
    EXPECT_LE(first.points, 9);
}

TEST(SimulatorTest, AnUnknownStageIsRefused) { EXPECT_THROW(sim::Simulate({.stage = 100000}), Error); }

}  // namespace
