// Stages a player's skill shot: the match freezes and goes dark, the skill gathers at the ball, everyone flashes white,
// and the ball leaves on its scripted flight. The staging runs on real time and takes its timings from the skill's row.
#pragma once

#include "data/enums/trajectory_type.h"
#include "engine/scene/component.h"
#include "match/flight/flight_path.h"

class AlphaGroup;
class SpriteView;
class Tween;
struct SkillData;

namespace InGame {

class Human;

class Human_Skill final : public Component {
public:
    // Whether the row names a flight that exists; logs when it does not. Ask before marking the ball with the skill.
    static bool CanPlay(const SkillData& skillData);
    // Stages the skill that the match ball carries, unless a staging is running.
    void Play();

    // 0 without such a flight.
    static float GetTrajectoryDuration(eTrajectory trajectory, int idx);
    void PlayTrajectory(eTrajectory trajectory, int idx);

    void Fields(FieldVisitor& field) override;

    Ref<Human> human;
    bool isPlaying = false;

private:
    // 1 leaves only the players and the ball in sight.
    void AppendDarkness(const Tween& staging, float darkness, float seconds) const;
    void Cast(const SkillData& skill);
    void Release(const SkillData& skill);
    Routine RoutineFlash(float duration);
    Routine Fly(FlightPath path);

    Ref<SpriteView> _srBackGround;
    Ref<AlphaGroup> _canUI;
    FlightEasings easings;
};

}  // namespace InGame
