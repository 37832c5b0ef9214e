// One player on the court: who it is, its stats and skill gauge, and the tuning of everything it can do.
// Nobody moves it directly. Controls, AI and modes queue requests; at its next physics step the player admits those
// that its present actions allow (human_admission.cpp) and plays every admitted action (`ActionStep`).
#pragma once

#include <initializer_list>
#include <optional>
#include <vector>

#include "data/enums/grade.h"
#include "data/enums/position_type.h"
#include "engine/physics/contact_listener.h"
#include "engine/scene/component.h"
#include "match/player/playing_actions.h"

struct SkillData;
struct StatAttackData;
struct StatDefenseData;
struct StatJumpData;
struct StatSpeedData;

namespace InGame {

class Ball;
class Human_Animation;
class Human_ColliderController;
class Human_Skill;
class Human_Spike;
class HumanYMover;

// Within one physics step: the players, their animation, the ball, and then the mode with its AI at order 0.
inline constexpr int kHumanOrder = -30;
inline constexpr int kHumanAnimationOrder = -20;
inline constexpr int kBallOrder = -10;

inline constexpr std::string_view kCourtTag = "Court";

class Human final : public Component, public ContactListener {
public:
    // ---- Requests and playing actions

    // A request that the next step refuses is dropped silently; the answer is always false. The numbers:
    // MOVE {target x}, RECEIVE_END {level 1 to 4}, TOSS_END {1 for a back set}, JUMP_TOSS {direction},
    // JUMP {delay before the take-off, anything for a setter's jump}. Only the first two are required.
    bool AddStackAction(eHumanAction action, std::initializer_list<float> value = {});
    bool ClearStackAction();
    std::vector<ActionRequest>& StackActionList() { return stackActionList; }
    const std::vector<ActionRequest>& StackActionList() const { return stackActionList; }

    bool IsPlaying(eHumanAction action) const { return playingActionDic.Contains(action); }
    // Whether a committed action other than these is playing.
    bool GetContainDelayPlayingAction(ActionSet excAction = {}) const {
        return playingActionDic.ContainsAny(kCommittedActions.Without(excAction));
    }
    // Starts an action without asking whether it may, and tells `onAppPlayingAction`.
    void AddPlayingAction(eHumanAction action, const ActionParams& params);
    // What a spike, feint or jump set starts with, given its hit window.
    static ActionParams JumpAttackParams(float window);
    void OnUpdateAction() { onUpdateAction.Raise(); }

    // ---- Stats. One outside every range of its table counts as the nearest row.

    const StatAttackData& AttackRow() const;
    const StatDefenseData& DefenseRow() const;
    const StatJumpData& JumpRow() const;
    const StatSpeedData& SpeedRow() const;
    float moveSpd() const;
    float jumpPow() const;
    float blockMaxJumpPow() const;

    // ---- Place on the court. The lines are the running mode's, as distances from the net.

    Vec2 LocalPosition() const { return Owner().LocalPosition(); }
    void SetLocalX(float x) { Owner().SetLocalPosition({x, LocalPosition().y}); }
    // +1 for the left team, which plays towards +x, and -1 for the right.
    float TowardsNet() const { return isLeftTeam ? 1 : -1; }
    void FaceNet() { isRightDirection = isLeftTeam; }
    // Where a floating serve leaves the hand, in the world.
    Vec2 ServePoint() const;

    float blockLinePosX() const;
    float netLinePosX() const;
    float serveStartLinePosX() const;
    float serveEndLinePosX() const;
    float endLinePosX() const;
    float gravity() const;
    float receivePosX() const;
    float tossPosX() const;
    bool isBlockingPosition() const;
    bool isJumping() const { return LocalPosition().y > 0; }

    // ---- Role

    // Steered by the user's hand.
    bool isPlayer() const;
    // Whether its behaviour tree runs now: while someone is about to serve, only the server's does.
    bool isAi() const;
    bool isServeHuman() const;
    bool isHandBall() const;
    // The team it belongs to, itself included.
    const std::vector<Ref<Human>>& Team() const;

    // ---- Contacts

    void TriggerFunction(Collider& collision, bool isHardBlock);
    void OnTriggerEnter(Collider& other) override { TriggerFunction(other, false); }

    // ---- Skill gauge

    void UpdateSkillGuagePerSec();
    bool IsSkillData() const { return SkillRow() != nullptr; }
    // A spike touch fills the gauge or, when it is full already, starts the skill.
    void SkillProcess(Ball& ball, bool isOnlyGauge);
    void SkillSuportProcess();

    void Fields(FieldVisitor& field) override;
    int Order() const override { return kHumanOrder; }

    PlayingActions playingActionDic;
    Event<> onAppPlayingAction;
    Event<ActionRequest> onStackAction;
    Event<> onUpdateAction;

    ::ePositionType ePositionType = ::ePositionType::Max;
    int atk = 0;
    int def = 0;
    int jmp = 0;
    int spd = 0;
    bool isLeftTeam = true;
    bool isRightDirection = true;
    int idx = 0;  // The unit.
    eGrade grade = eGrade::D;
    float skillGuage = 0;  // Full at 1.
    int techniqueIdx = 0;  // Of the next spike; -1 for none.

    // `Delay`, `Dealy` and `Time` are seconds; `Pow` and `Spd` speeds in court units a second; `Move` a distance in
    // court units; `slidingFriction` slows a dive by court units a second, each second.
    float serveBallTouchDelay = 0.5f;
    float serveMaxChargeTime = 1;
    float serveMinPow = 15;
    float serveMaxPow = 20;
    float serveEndDelay = 0.5f;  // A template must put it after the touch, or the serve ends before it is struck.
    float serveUnderBallTouchDelay = 0.5f;
    float serveUnderEndDelay = 0.86f;
    float slidingMoveSpd = 17;
    float slidingJumpPow = 6;
    float slidingFriction = 40;
    float slidingDelay = 0.55f;
    float blockMaxChargeTime = 0.5f;
    float blockMinJumpPow = 10;
    float receive1Dealy = 0.66f;
    float receive1Move = -0.2f;  // Negative: away from the net.
    float receive2Dealy = 0.66f;
    float receive2Move = -3;
    float receive3Dealy = 0.66f;
    float receive4Dealy = 0.66f;
    float jumpMoveSpd = 5;
    float tossDelay = 0.66f;
    float jumpPaintAtkDelay = 0.3f;
    float jumpSpikeAtkDelay = 0.1f;
    float jumpTossDelay = 0.3f;

    // In court units from the feet, x the way the player faces.
    Vec2 receiveOffset{0, 1};
    float receiveRadius = 0.444f;
    Vec2 spikeOffset{0.7f, 2.4f};
    float spikeRadius = 0.444f;
    Vec2 spikeNetOffset{0.7f, 2.4f};
    float spikeNetRadius = 0.222f;
    float spikeNetAbleX = 1;  // This near the net, the net-spike collider stands in for the spike collider.
    Vec2 tossOffset{0, 2.4f};
    float tossRadius = 0.444f;
    Vec2 serveOffset{1.09f, 1.83f};

    Ref<Human_ColliderController> colliderController;
    Ref<Human_Animation> animation;
    Ref<HumanYMover> yMover;
    Ref<Human_Skill> skill;
    Ref<Human_Spike> spike;
    Ref<Object> isPlayerObj;  // The marker over the user's player.

private:
    void OnCreate() override;
    void OnEnable() override { ShowDetails(true); }
    void OnDisable() override { ShowDetails(false); }
    void OnStep() override;
    void OnFrame() override;

    // The user's player, by hand or on automatic control.
    bool IsUsers() const;
    void ShowDetails(bool isShown);
    void UpdateSpikeGuide();

    void PlayingActionControl();
    bool Refuses(eHumanAction action) const;
    ActionParams StartingParams(const ActionRequest& request) const;
    ActionParams ReceiveEndParams(int level) const;

    void OnCourtContact();
    void OnBallContact(Collider& ballCollider, bool isHardBlock);

    const SkillData* SkillRow() const;
    void FillGauge(float amount);

    std::vector<ActionRequest> stackActionList;
    std::vector<Ref<Object>> details;
    Ref<Object> SpikeGuide;

    // Every step asks for the skill's row, which a search of the table would find each time.
    struct SkillRowCache {
        int idx = 0;
        eGrade grade{};
        const SkillData* row = nullptr;
    };
    mutable std::optional<SkillRowCache> skillRowCache;
};

}  // namespace InGame
