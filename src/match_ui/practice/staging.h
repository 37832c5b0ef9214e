// How the modes beside the match put their scene together: who the players are, and what the fixed camera shows.
#pragma once

namespace InGame {

class Human;

// Gives the player the stats and the costume of the main team's first unit, and answers that unit.
int CastFirstUnit(Human& human);
void DressInBaseLook(const Human& human, int unitIdx);

// The camera size that shows as much of the court's width on this screen as `halfHeight` does at 16:9.
float FitToScreenWidth(float halfHeight);
// The world x of the screen's left edge.
float ScreenLeftX();

}  // namespace InGame
