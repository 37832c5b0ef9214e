/*
 * Runs whole simulated matches from a seed and compares their tallies. The digest stands for the
 * course of play: it must repeat for the same seed, differ for another, and stay the same whether
 * or not the match is presented. The remaining tests check the count of wins per stage and the
 * refusal of an unknown stage.
 */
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
    // Two matches are played on each of the two stages.
    EXPECT_EQ(tally.matches, 4);
    // Both stages have an entry, even one where the user won nothing, so at() below does not
    // throw.
    ASSERT_EQ(tally.userWinsByStage.size(), 2);
    // The user plays the left team, so his wins over all stages are the left team's wins.
    EXPECT_EQ(tally.userWinsByStage.at(0) + tally.userWinsByStage.at(3), tally.leftWins);
    EXPECT_THAT(tally.Report(),
                testing::HasSubstr(fmt::format("\"user_wins\":{{\"0\":{},\"3\":{}}}", tally.userWinsByStage.at(0),
                                               tally.userWinsByStage.at(3))));
}

// What the simulator leaves out only shows: every touch and point comes as in the game.
TEST(SimulatorTest, PlaysAsTheGameDoesWithoutWhatOnlyShows) {
    for (const uint64_t seed : {3, 11, 29}) {
        const sim::Tally unseen = sim::Simulate({.matches = 2, .seed = seed});
        const sim::Tally seen = sim::Simulate({.matches = 2, .seed = seed, .presented = true});
        EXPECT_EQ(unseen.digest, seen.digest) << "seed " << seed;
        EXPECT_EQ(unseen.points, seen.points) << "seed " << seed;
    }
    // And with a user, whose guide slows the game down when its player nears the ball.
    for (const uint64_t seed : {3, 11}) {
        const sim::Options user{.matches = 1, .seed = seed, .stages = {2}, .user = sim::eUserStyle::late};
        // A copy that differs in one option only, so a different digest can come from nothing
        // else.
        sim::Options seenUser = user;
        seenUser.presented = true;
        EXPECT_EQ(sim::Simulate(user).digest, sim::Simulate(seenUser).digest) << "seed " << seed;
    }
}

TEST(SimulatorTest, AnUnknownStageIsRefused) { EXPECT_THROW(sim::Simulate({.stages = {100000}}), Error); }

}  // namespace
