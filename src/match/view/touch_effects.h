// What the effects and sounds of a touch have in common in every mode.
#pragma once

#include <string_view>

#include "engine/scene/object.h"

namespace InGame {

class Ball;
class Human;

inline constexpr float kHitSeconds = 3;
inline constexpr float kGroundSeconds = 2;
inline constexpr float kSonicFlightShare = 0.3f;  // How far into the flight the sonic streak shows.

// False for a table's empty cell.
bool NamesEffect(std::string_view name);
// Effects are drawn for a player who faces right. `effect` may be null.
void PlaceEffect(Object* effect, Vec2 position, bool facesRight = true, float degrees = 0);
// Its particles in the air live on.
void StopEmitting(Object& effect);
void DestroyAfter(Object& object, float seconds);
// A copy of `original`, which may be null, that is destroyed after so many seconds.
Object* SpawnEffect(const Object* original, Object& parent, Vec2 position, float seconds);

// What follows the ball into its depth lane, and carries its trails.
Object& VisualOf(const Ball& ball);

enum class SlideSound { Heard, Silent };
// The sound of every action that the player is touching the ball with.
void PlayTouchSounds(const Human& human, SlideSound slide);

}  // namespace InGame
