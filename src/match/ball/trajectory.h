// Predicts the ball's free flight, and keeps for every height that was asked for where and when the falling ball
// crosses it. The AI plans from that table; on request the flight is also drawn as a dotted arc with an aim marker.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

class Body;
class ParticleEmitter;
class SpriteView;

namespace InGame {

class Ball;

// Both are 0 when no crossing is known.
struct BallDrop {
    float x = 0;
    float time = 0;  // Game time.

    bool operator==(const BallDrop&) const = default;
};

class Trajectory final : public Component {
public:
    // Predicts afresh, unless a skill shot has just been struck. An `aimHeight` above 0 puts the aim marker where the
    // ball falls through that height or, with `isRevers`, rises through it.
    void UpdateDots(Vec2 ballPos, Vec2 velocity, float angularVelocity, const Body& rb, bool isShow = false,
                    float aimHeight = 0, bool isRevers = false);
    // The same from where the ball is and how it moves now.
    void UpdateDots(const Ball& ball, bool isShow = false, float aimHeight = 0, bool isRevers = false);

    // Heights are exact keys. A new one is registered, and has no crossing until the next prediction.
    BallDrop GetBallDrop(float height) { return ballDropList[height]; }
    void SetBallDrop(float height, float posX) { ballDropList[height] = {posX, 0}; }

    void Show();
    void Hide();
    void ShowDots() { SetDotsActive(true); }
    void HideDots() { SetDotsActive(false); }
    void SetBallDropPosObj(Vec2 Pos, bool isShowObj);
    void ShowBallDropSprite(bool isShow);

    void Fields(FieldVisitor& field) override;

    // The prediction reaches `dotsNumber` times `dotSpacing` seconds ahead.
    int dotsNumber = 0;
    float dotSpacing = 0;
    Ref<Object> Obj_DotsParent;
    Ref<Object> pObj_DotsPrefab;
    bool IsDotScaling = false;
    float dotMinScale = 0;
    float dotMaxScale = 0;
    Ref<Object> Obj_BallDropPos;
    Ref<SpriteView> ballDropSprite;
    Ref<Object> aim;
    Ref<Object> aimSpeed;

    std::vector<Ref<SpriteView>> dotsList;   // In the order of the flight.
    std::map<float, BallDrop> ballDropList;  // By height. Scripted flights write their own crossings here.

private:
    struct FlightPoint {
        Vec2 position{};
        float verticalSpeed = 0;
    };

    void OnStart() override;

    void PrepareDots();
    void Simulate(Vec2 position, Vec2 velocity, float angularVelocity, Vec2 gravity, const Ball& ball);
    void RecordCrossings();
    BallDrop FallingCrossing(float height, int firstPoint) const;
    void PlaceDots();
    Vec2 AimPoint(float aimHeight, bool isRevers) const;
    void Reveal(int dotCount, bool withAim);
    void StopAimEffects();
    void SetDotsActive(bool isActive);

    std::vector<FlightPoint> flight;  // One point for each dot, down to the floor.
    std::vector<Ref<ParticleEmitter>> playingParticles;
    Tween sq;
};

}  // namespace InGame
