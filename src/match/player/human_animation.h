// Turns what a player is doing into clips, sounds and effects, by the nodes that its template lists. It also mirrors
// its object, and with it the model and the hit colliders, to the way the player faces.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/audio/sound_name.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "match/player/human_action_info.h"

class SkeletonView;

namespace InGame {

struct Human_Animation_Node {
    void Fields(FieldVisitor& field);

    std::vector<Human_Action_Info> actionInfos;
    std::vector<std::string> animations;  // Each gives way to the next as soon as it has faded in.
    bool isLoop = true;                   // The last one.
    SoundName sfx;
    SoundName loopSfx;
    float loopSfxTime = 0;
    std::vector<SoundName> randSfx;
    float randRaito = 0;    // The chance that one of `randSfx` plays.
    std::string condition;  // "DefenceSkill" keeps the effect for a dive against a skill shot.
    std::string fx;
    Vec2 fxOffset{};
};

class Human_Animation final : public Component {
public:
    NESTED_ENUM(AnimationFlag, RECEIVE_SUCCESS, TOSS_READY, TOSS_SUCCESS, SERVE_READY, SERVE_FLOATING_SUCCESS);

    // While its flag is up it overrules every action node.
    struct Human_Flag_Node {
        void Fields(FieldVisitor& field);

        AnimationFlag flag{};
        std::string animation;
        bool isLoop = true;
    };

    void Flag(AnimationFlag flag, bool isActive);
    const std::vector<AnimationFlag>& Flags() const { return _flags; }
    void Update_Animation();

    void Fields(FieldVisitor& field) override;
    int Order() const override;

    Ref<Human> human;
    Ref<SkeletonView> anim;
    Human_Animation_Node NullNode;               // When no action node matches.
    std::vector<Human_Animation_Node> aniNodes;  // Of those that match, the last wins.
    std::vector<Human_Flag_Node> flagNodes;      // Likewise.

private:
    static constexpr float kMinInterval = 0.02f;

    void OnStart() override;
    void OnStep() override;
    void OnFrame() override { ManualUpdate(); }

    void SetLowQualMode();
    void ManualUpdate();
    void AdvanceWithinNode();
    bool PlayFlagNode();
    const Human_Animation_Node& MatchingNode();
    const std::vector<size_t>& CandidatesFor(ActionSet playing);
    void Enter(const Human_Animation_Node& node);
    void PlayAnimation();
    void PlayStartSounds() const;
    void ShowEffect() const;
    void RepeatLoopSound();
    Vec2 FacingTurn() const;

    std::vector<AnimationFlag> _flags;
    const Human_Animation_Node* _node = nullptr;
    int _idx = 0;
    float _time = 0;
    Tween seqSfx;
    float deltaTime = 0;
    float interval = kMinInterval;
    std::vector<ActionSet> needs;  // For each of `aniNodes`.
    // For each set of playing actions met so far, the nodes whose needed actions all play, last first. Every step
    // and every new action asks, and a player meets few such sets.
    std::vector<std::pair<ActionSet, std::vector<size_t>>> candidates;
};

}  // namespace InGame
