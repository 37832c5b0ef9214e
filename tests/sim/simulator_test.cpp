#include "sim/simulator.h"

#include <gmock/gmock.h>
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

TEST(SimulatorTest, AUsersWinsAreCountedStageByStage) {
    const sim::Tally tally =
        sim::Simulate({.matches = 2, .seed = 7, .left = eGrade::D, .stages = {0, 3}, .user = sim::eUserStyle::late});
    EXPECT_EQ(tally.matches, 4);
    ASSERT_EQ(tally.userWinsByStage.size(), 2);
    EXPECT_EQ(tally.userWinsByStage.at(0) + tally.userWinsByStage.at(3), tally.leftWins);
    EXPECT_THAT(tally.Report(),
                testing::HasSubstr(fmt::format("\"user_wins\":{{\"0\":{},\"3\":{}}}", tally.userWinsByStage.at(0),
                                               tally.userWinsByStage.at(3))));
}

TEST(SimulatorTest, AnUnknownStageIsRefused) { EXPECT_THROW(sim::Simulate({.stages = {100000}}), Error); }

}  // namespace
