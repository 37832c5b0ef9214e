// The base of every match mode; a match scene carries exactly one, on its object "World". It owns what all modes
// share: the teams, the balls and their predictors, the lines of the court and the record of how the play ended.
// The net stands at x = 0, the left team plays on x < 0, and y is the height above the floor.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/enums/position_type.h"
#include "engine/scene/component.h"

namespace InGame {

class Ball;
class Human;
class Human_AutoController;
class Stadium;
class Trajectory;
struct BallDrop;
struct ServeState;

// A player met a ball.
struct HumanContact {
    bool isHardBlock = false;
    int ballIdx = -1;
    Vec2 point{};
};

// A ball met the floor.
struct CourtContact {
    int ballIdx = -1;
    bool isHumanOverlap = false;
    Vec2 point{};
};

class GameTemplate : public Component {
public:
    using Team = std::vector<Ref<Human>>;

    struct PlayEndInfo {
        std::string tag;
        std::string play_category;  // Empty for the modes that report nothing.
        std::string play_result;
        int stage = 0;
        int category_best_stage = 0;
        std::string replay;
        int score = 0;
        int get_gold = 0;
        int get_gem = 0;
        int playtime = 0;
        std::string control_type;
    };

    static constexpr std::string_view kObjectName = "World";
    // Two heights in court units that the prediction always answers for, beside those of the receive, the toss and
    // the net.
    static constexpr float kCourtHeight = 0.0001f;
    static constexpr float kHighBallHeight = 6.2f;

    // Sets the mode up and starts it, once the shared managers are ready.
    virtual void Init() = 0;
    virtual void OnCollisionBall_Human(Human& human, const HumanContact& contact) = 0;
    virtual void OnCollisionBall_Wall() = 0;
    virtual void OnCollisionBall_Court(const CourtContact& contact) = 0;

    // Null in a mode without serves.
    virtual ServeState* Serving() { return nullptr; }

    Ball& ball() const { return *ballList.at(0); }
    Trajectory& trajectory() const { return *trajectoryList.at(0); }
    const Team& TeamOf(bool isLeft) const { return isLeft ? leftTeam : rightTeam; }
    // The left team, then the right.
    Team Everyone() const;
    // Null when the side plays without that position.
    Human* PlayerAt(bool isLeft, ePositionType position) const;

    // The x at which the falling ball crosses a height; 0 when unknown, as it is for a height asked for the first time.
    float GetBallDrop(float height) const;
    float GetBallDrop_Receive() const { return GetBallDrop(receivePosY); }
    float GetBallDrop_Toss() const { return GetBallDrop(tossPosY); }
    float GetBallDrop_Net() const { return GetBallDrop(netPosY); }
    BallDrop GetBall_Court() const;
    // Whether the ball comes down on the left side.
    bool IsBallLeftTeam() const;

    // Whole seconds of game time since the mode was created.
    int PlayedSeconds() const;
    void Analytics_PlayEndEvent() const;

    void Fields(FieldVisitor& field) override;

    Team leftTeam;  // The first is the user's own player.
    Team rightTeam;
    // The user's player under manual and under automatic control; at most one is set.
    Ref<Human> player;
    Ref<Human> PlayerAuto;
    Ref<Human_AutoController> playerAutoController;
    std::vector<Ref<Ball>> ballList;  // The first is the match ball.
    std::vector<Ref<Trajectory>> trajectoryList;
    Ref<Stadium> stadium;

    // Distances from the net in court units, the same on both halves.
    float netPosX = 0.7f;  // No player comes nearer.
    float blockingPosX = 0.75f;
    float netSpikePosX = 1.2f;
    float attackLineInsidePosX = 2.4f;
    float attackLinePosX = 5.2f;
    float courtEndLinePosX = 18;
    float serveStartLinePosX = 22;
    float serveEndLinePosX = 28;
    float endLinePosX = 40;  // No player goes farther.

    // Heights above the floor in court units, and the players' fall in court units a second, each second.
    float receivePosY = 1;
    float tossPosY = 2.4f;
    float netPosY = 3.3f;
    float humanGravity = 33;

    int startTime = 0;
    PlayEndInfo playEndInfo;
    bool isGuideMode = false;
    std::string playUID;

protected:
    // A mode that overrides one of these calls it too.
    void OnCreate() override;
    void OnDestroy() override;
    void OnAppQuit() override;
};

}  // namespace InGame
