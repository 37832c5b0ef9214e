// The ball's depth on the court, which the flat physics knows nothing of. Between a hit and its landing the ball
// drifts to a new lane, and its sprite is drawn that much higher.
#pragma once

#include "engine/scene/component.h"

class SpriteView;

namespace InGame {

class Ball;

class BallYMover final : public Component {
public:
    // Heads for the lane `yDest`, or with 0 for a random one, to arrive just after the game time `endTime`.
    void SetProperty(float startTime, float endTime, float yDest);
    void Force(float yDest, float alpha);
    // The ball calls this in each step.
    void FixedTick(float fixedDeltaTime);

    float yCur() const { return Lerp(_yStart, _yDest, _alpha); }
    float yDest() const { return _yDest; }

    void Fields(FieldVisitor& field) override;
    // Ahead of the trails that hang on the target.
    int Order() const override { return -1; }

    Ref<Ball> ball;
    Ref<Object> target;
    Ref<SpriteView> spriteRenderer;  // On a child of the target.
    float yMin = 0;
    float yMax = 0;

private:
    void OnLateFrame() override;

    float _startTime = 0;
    float _endTime = 0;
    float _yStart = 0;
    float _yDest = 0;
    float _alpha = 0;
    float _time = 0;
};

// Where the ball is seen at this moment, also in the middle of a step: the place for the effects of a hit.
Vec2 VisualPosition(const Ball& ball);

}  // namespace InGame
