// What one touch does to the ball. The action that the toucher is playing picks a kind of hit, whose launch terms give
// the new flight; sets that the AI has agreed on are aimed instead, and skills and jump serves fly by script.
// It lives for one touch, after that touch was counted.
#pragma once

#include "data/enums/ball_physics_data_key.h"
#include "data/enums/mission_type.h"
#include "match/rally/rally_events.h"
#include "match/rally/touch.h"

namespace InGame {

class AI_Context;
class GameTemplate_VsMode;

class HitResolver {
public:
    HitResolver(GameTemplate_VsMode& mode, const Touch& touch);

    eTouchKind Resolve();

private:
    using Key = eBallPhysicsDataKey;

    // What the launch terms are given to work with.
    struct Strike {
        float radius = 0;
        Vec2 offset{};
        float speed = 0;
        bool keepsSpin = true;
    };

    eTouchKind FloatingServe();
    eTouchKind UnderhandServe();
    eTouchKind Slide();
    eTouchKind Receive();
    eTouchKind Toss();
    eTouchKind Block();
    eTouchKind Spike();
    eTouchKind Feint();
    eTouchKind JumpToss();

    void ReleaseServe(Key key, float speed);
    void Dig(Key key);
    void PlainToss(Key key, float handRadius);
    bool TryBackToss();
    bool TryQuickToss();
    bool TryScriptedServe(Key key, float radius, Vec2 offset);
    Key JumpTossKey() const;
    Vec2 SpikeOffset(float radius) const;
    eTouchKind SpikeKind(bool isServe) const;
    void ChargeSkills(bool isOnlyGauge);

    void SetKind(Key key);
    void SetFlight(Key key, const Strike& strike);
    void AimFlight(Vec2 target, float seconds, float spin);
    void Launch(Vec2 velocity, float spin);
    void StopScriptedServes();
    void MoveDepth();
    void CountMission(eMissionType mission);

    bool CarriesSkill() const;
    Vec2 BallPosition() const;
    Vec2 SpikeHandPosition() const;

    GameTemplate_VsMode& mode;
    const Touch& touch;
    Human& human;
    Ball& ball;
    AI_Context* blackboard;
    float incomingSpeed;
    float incomingSpin;
};

}  // namespace InGame
