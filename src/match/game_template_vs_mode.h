// The rally engine: the state of the running rally and the rules of play. It counts touches, drains each team's hp on
// hard receives, gives the ball the flight that the toucher's action calls for (`HitResolver`) and scores landings.
#pragma once

#include "data/enums/ball_physics_data_key.h"
#include "match/game_template.h"
#include "match/player/serve_state.h"
#include "match/rally/rally_events.h"

class UserInfo;

namespace InGame {

class GameTemplate_VsMode : public GameTemplate, public ServeState {
public:
    static constexpr int kMaxTouches = 3;

    void Init() override {}
    void OnCollisionBall_Human(Human& human, const HumanContact& contact) override;
    void OnCollisionBall_Wall() override;
    void OnCollisionBall_Court(const CourtContact& contact) override;
    ServeState* Serving() override { return this; }
    // Sets up the next serve for that side.
    virtual void Serve(bool isLeft) = 0;

    void RunScore(bool isLeftScore);

    bool isServe() const { return serveHuman != nullptr; }
    // From the serve's set-up until the served ball is touched, lands or meets the net.
    bool IsServeTurn() const { return isServeHandBall || isServe() || isServeAttack; }
    UserInfo& userInfo() const;

    // The left team's hp and the right team's. Setting one keeps it between 1 and its maximum.
    float hp() const { return _hp; }
    float hp2() const { return _hp2; }
    float hpMax() const { return _hpMax; }
    float hp2Max() const { return _hp2Max; }
    void SetHp(float value);
    void SetHp2(float value);
    void SetHpMax(float value) { _hpMax = value; }
    void SetHp2Max(float value) { _hp2Max = value; }
    void AddHp(bool isLeft, float amount);
    // Gives a team its maximum, at least 1, and that much hp.
    void FillHp(bool isLeft, float maximum);
    // 0 for a fresh team, 1 for a tired one, 2 for a spent one.
    int HpType(bool isLeft) const;

    int ballCount = 0;        // Touches in this possession.
    bool isLeftBall = false;  // Whose possession it is.
    Ref<Human> lastTouchHuman;
    bool isSpike = false;
    bool isBlockingLv3 = false;  // The last touch was a hard block.
    bool isStrikeOne = false;    // The last touch was a spike or a hard block.
    bool isStrikeWin = false;    // The landing is being celebrated in slow motion.
    bool isServeAttack = false;  // A served ball is in flight.

    int score = 0;   // Left.
    int score2 = 0;  // Right.
    int endScore = 0;
    bool isRecentLeftScore = false;

    std::string title;
    std::string leftTeamName;
    std::string rightTeamName;

    eTouchKind lastTouchKind = eTouchKind::other;
    eBallPhysicsDataKey lastActionType = eBallPhysicsDataKey::Max;
    // Whose effects show on the hit and the landing. Digs and slides leave it as it is.
    eBallPhysicsDataKey lastEffectType = eBallPhysicsDataKey::Max;
    bool isOnceExtendDirty = false;  // The touch left the flight as it was, so its trail goes on.

    // Installed by a scripted flight. They may clear themselves while they run.
    Callback onCollisionCourt;
    Callback onCollisionNet;

private:
    void CountTouch(const Human& human);

    float _hp = 100;
    float _hp2 = 100;
    float _hpMax = 100;
    float _hp2Max = 100;
};

}  // namespace InGame
