/*
 * Chooses and plays the clips, sounds and effects that fit a player's playing actions. Each step,
 * and each newly admitted action, runs `Update_Animation`: a raised flag with a node wins,
 * otherwise the last matching action node does, and a change of node goes through `Enter`. Steps
 * also move a node on through its list of clips. The skeleton itself is advanced apart from this,
 * by `ManualUpdate` on each frame.
 */
#include "match/player/human_animation.h"

#include "ai/ai_context.h"
#include "app/game_manager.h"
#include "app/resource_manager.h"
#include "app/sound_manager.h"
#include "app/time.h"
#include "engine/render/presentation.h"
#include "engine/skeleton/skeleton_view.h"
#include "match/player/human.h"
#include "match/view/human_y_mover.h"

namespace InGame {

REGISTER_COMPONENT(Human_Animation);

namespace {

constexpr float kEffectSeconds = 2;
constexpr std::string_view kOnlyForSkillDefender = "DefenceSkill";

// Without a blackboard nobody counts as the skill defender, so effects kept for one are not shown.
bool IsSkillDefender(const Human& human) {
    const AI_Context* blackboard = GameManager::Instance().ai_context();
    return blackboard && blackboard->skillDefencer == &human;
}

}  // namespace

int Human_Animation::Order() const { return kHumanAnimationOrder; }

void Human_Animation::Flag(AnimationFlag flag, bool isActive) {
    // Erasing first keeps a flag in the list at most once, so one lowering undoes any number of
    // raisings.
    std::erase(_flags, flag);
    if (isActive) _flags.push_back(flag);
}

void Human_Animation::OnStart() {
    SetLowQualMode();
    ManualUpdate();
    // Lets a new action change the clip at once instead of at the next step.
    human->onAppPlayingAction.Add(this, &Human_Animation::Update_Animation);
}

void Human_Animation::SetLowQualMode() { anim->steppedByHand = true; }

// Frame time is saved up and spent in at most one advance per frame. With frames of 0.015 s the
// first only saves; the second reaches 0.03, advances by 0.02 and keeps 0.01. With long frames the
// interval grows to the frame time, so that one advance per frame still keeps pace.
void Human_Animation::ManualUpdate() {
    deltaTime += Time::deltaTime();
    if (deltaTime >= interval) {
        anim->GetSkeleton().Advance(interval);
        deltaTime -= interval;
        interval = std::max(Time::deltaTime(), kMinInterval);
    }
    // In slow motion a step comes only five times a second.
    anim->drawnLead = std::min(deltaTime, kMinInterval);
}

void Human_Animation::OnStep() {
    AdvanceWithinNode();
    Update_Animation();
}

void Human_Animation::AdvanceWithinNode() {
    const ClipTrack::Entry* entry = anim->GetSkeleton().Playing();
    if (!_node || !entry) return;
    // Counts steps until the clip has mixed in. With a mix of 0.1 s and steps of 0.04 s, three
    // steps bring `_time` to 0.12 and the fourth starts the next clip.
    if (_time < entry->mixDuration) {
        _time += Time::fixedDeltaTime();
        return;
    }
    _time = 0;
    if (_idx + 1 >= std::ssize(_node->animations)) return;
    ++_idx;
    PlayAnimation();
}

void Human_Animation::Update_Animation() {
    Owner().SetTurn(FacingTurn());
    if (PlayFlagNode()) return;
    const Human_Animation_Node& node = MatchingNode();
    // Nodes are told apart by address, so a node that still matches does not restart its clips,
    // start sounds or effect.
    if (&node != _node) return Enter(node);
    RepeatLoopSound();
}

bool Human_Animation::PlayFlagNode() {
    // Searched from the back, so the order in the template decides between raised flags, not the
    // order in which they went up.
    const auto node = std::find_if(flagNodes.rbegin(), flagNodes.rend(), [this](const Human_Flag_Node& each) {
        return std::ranges::find(_flags, each.flag) != _flags.end();
    });
    if (node == flagNodes.rend()) return false;
    Skeleton& skeleton = anim->GetSkeleton();
    // This runs every step; without the comparison the clip would start over each time.
    if (skeleton.ClipName() != node->animation) skeleton.Play(node->animation, node->isLoop);
    return true;
}

const Human_Animation_Node& Human_Animation::MatchingNode() {
    for (const size_t i : CandidatesFor(human->playingActionDic.Keys())) {
        // Candidates only have their actions in place; the parameters change without a new set of
        // actions and must be tested each time.
        if (AllHold(aniNodes[i].actionInfos, *human)) return aniNodes[i];
    }
    return NullNode;
}

// The returned reference lasts until another new set makes `candidates` grow, so use it before
// asking again.
const std::vector<size_t>& Human_Animation::CandidatesFor(ActionSet playing) {
    if (needs.size() != aniNodes.size()) {
        NoteNeededActions(aniNodes, needs);
        candidates.clear();
    }
    for (const auto& [actions, nodes] : candidates) {
        if (actions == playing) return nodes;
    }
    std::vector<size_t>& nodes = candidates.emplace_back(playing, std::vector<size_t>{}).second;
    // Runs from the last index down to 0. If the nodes need {MOVE}, {MOVE, JUMP} and nothing, and
    // only MOVE plays, the result is 2, 0.
    for (size_t i = aniNodes.size(); i-- > 0;) {
        if (playing.ContainsAll(needs[i])) nodes.push_back(i);
    }
    return nodes;
}

void Human_Animation::Enter(const Human_Animation_Node& node) {
    // Ends the wait of the former node, which would otherwise hold back the loop sound of this
    // one.
    seqSfx.Kill();
    _node = &node;
    _idx = 0;
    // A node without clips leaves the track as it is; its sounds and effect still play.
    if (!node.animations.empty()) PlayAnimation();
    PlayStartSounds();
    ShowEffect();
}

void Human_Animation::PlayAnimation() {
    const bool isLast = _idx + 1 == std::ssize(_node->animations);
    anim->GetSkeleton().Play(_node->animations[_idx], isLast && _node->isLoop);
}

void Human_Animation::PlayStartSounds() const {
    if (!_node->sfx.Empty()) SoundManager::Instance().PlaySFX(_node->sfx);
    // With `randRaito` at 0.3, a draw of 0.25 plays a sound and one of 0.31 does not.
    if (_node->randSfx.empty() || SharedRandom().Value() > _node->randRaito) return;
    SoundManager::Instance().PlaySFX(SharedRandom().Pick(_node->randSfx));
}

void Human_Animation::ShowEffect() const {
    if (_node->fx.empty()) return;
    if (_node->condition == kOnlyForSkillDefender && !IsSkillDefender(*human)) return;
    Object* effect = ResourceManager::Instance().ShowInGameFx(_node->fx, human->Owner(), kEffectSeconds);
    if (!effect) return;
    // The position of `yMover` is read once, at the moment the effect appears.
    effect->SetLocalPosition(_node->fxOffset + (human->yMover ? human->yMover->Owner().LocalPosition() : Vec2{}));
    effect->SetTurn(FacingTurn());
}

// `seqSfx` serves as a timer between attempts. With `loopSfxTime` at 0.5 and a sound of 0.8 s, the
// attempt at about 0.5 finds it still playing and only waits again; the one at about 1.0 restarts
// it. While unseen, no wait begins.
void Human_Animation::RepeatLoopSound() {
    if (_node->loopSfx.Empty() || seqSfx.IsActive() || !Service<Presentation>().IsSeen()) return;
    SoundManager& sounds = SoundManager::Instance();
    if (!sounds.IsPlayingSFX(_node->loopSfx)) sounds.PlaySFX(_node->loopSfx);
    seqSfx = Tween::Sequence(this).Wait(_node->loopSfxTime);
}

Vec2 Human_Animation::FacingTurn() const { return {0, human->isRightDirection ? 0 : 180}; }

void Human_Animation::Fields(FieldVisitor& field) {
    field("human", human);
    field("anim", anim);
    field("NullNode", NullNode);
    field("aniNodes", aniNodes);
    field("flagNodes", flagNodes);
    field("_flags", _flags);
}

void Human_Animation::Human_Flag_Node::Fields(FieldVisitor& field) {
    field("flag", flag);
    field("animation", animation);
    field("isLoop", isLoop);
}

void Human_Animation_Node::Fields(FieldVisitor& field) {
    field("actionInfos", actionInfos);
    field("animations", animations);
    field("isLoop", isLoop);
    field("sfx", sfx);
    field("loopSfx", loopSfx);
    field("loopSfxTime", loopSfxTime);
    field("randSfx", randSfx);
    field("randRaito", randRaito);
    field("condition", condition);
    field("fx", fx);
    field("fxOffset", fxOffset);
}

}  // namespace InGame
