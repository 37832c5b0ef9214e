// The base of the training and the step tutorial: a court without rally rules, on which every touch simply sends the
// ball on by the action that made it. The two differ in how they keep their effects and in what follows a serve's toss.
#pragma once

#include <string>

#include "data/enums/ball_physics_data_key.h"
#include "match/game_template.h"
#include "match/player/serve_state.h"

struct BallFxData;

namespace InGame {

class PracticeMode : public GameTemplate, public ServeState {
public:
    using Key = eBallPhysicsDataKey;

    void OnCollisionBall_Wall() final { lastEffectType = Key::Max; }
    ServeState* Serving() final { return this; }
    void Fields(FieldVisitor& field) override;

    Ref<Human> lastTouchHuman;
    Key lastActionType = Key::Max;
    Key lastEffectType = Key::Max;  // Whose effects the touches show; a block and a receive keep the attack's.

protected:
    // A scripted player runs for one of these until it is told to stop.
    static constexpr float kRunTargetX = 22;

    // Where and when the falling ball passes the hand at the top of the player's jump, and how long that jump rises.
    struct Interception {
        float x = 0;
        float secondsLeft = 0;
        float riseSeconds = 0;
    };

    // Records the touch and gives the ball its new flight.
    void Touch(Human& human, Ball& touched);
    void OnCollionBall_Human_Fx(const Human& human);
    void ShowLanding();

    Interception Intercept(const Human& human);
    void PutBallAtHand(const Human& human);
    void GiveBallTo(Human& server);

    virtual void OnServeTossed(Human& server) = 0;
    // With 0 seconds it stays. Null for a name without an effect.
    virtual Object* ShowEffect(const std::string& name, Object& parent, float seconds) = 0;
    virtual void EndTrails() = 0;

    Ref<Object> _fxTrail;
    Ref<Object> _fxTrail_Def;

private:
    struct Strike {
        float radius = 0;
        Vec2 offset{};
        float speed = 0;
        bool keepsSpin = true;
    };

    void Spike(Human& human, Ball& touched);
    void Serve(Human& human, Ball& touched);
    void SetKind(Key key) { lastActionType = lastEffectType = key; }
    void Launch(const Human& human, Ball& touched, Key key, const Strike& strike);
    void Aim(const Human& jumper, const Human& reacher, bool isShown);

    void ShowTouchEffects(const Human& human);
    void AttachTrail(Ref<Object>& trail, const std::string& name);
    void ShowStrike(const BallFxData& row);
    void ShowSonic(const BallFxData& row);
};

}  // namespace InGame
