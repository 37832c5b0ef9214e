/*
 * Picks the emote whose conditions the playing actions meet and holds it for its lifetime. A check
 * runs when an action is raised and again on each step while nothing shows. `_node` is the lock
 * between the two: while it is set, no other emote can start. It points into `emoNodes`, so that
 * list must not be changed while an emote shows.
 */
#include "match/player/human_emotion.h"

#include "app/game_manager.h"
#include "app/resource_manager.h"
#include "app/sound_manager.h"
#include "app/time.h"
#include "engine/render/presentation.h"
#include "match/player/human.h"

namespace InGame {

REGISTER_COMPONENT(Human_Emotion);

int Human_Emotion::Order() const { return kHumanAnimationOrder; }

void Human_Emotion::OnStart() {
    // Every admission of every player raises it, and where nobody watches no emote shows.
    if (Service<Presentation>().IsSeen()) Human->onAppPlayingAction.Add(this, &Human_Emotion::Update_Emotion);
}

void Human_Emotion::OnStep() {
    if (_node) {
        time += Time::fixedDeltaTime();
        if (time < _node->lifeTime) return;
        // After the lifetime the code runs on into the check below, so the next emote can start in
        // the same step.
        _node = nullptr;
        time = 0;
    }
    Update_Emotion();
}

void Human_Emotion::Update_Emotion() {
    if (_node || !Service<Presentation>().IsSeen() || !GameManager::Instance().game_3vs3()) return;
    // Has to come before the loop, which reads `needs` at the index of each node.
    NoteNeededActions(emoNodes, needs);
    // Three nodes are tried as 2, 1, 0. The test comes before the decrement takes effect, so an
    // empty list ends at once and the unsigned index is never used after wrapping.
    for (size_t i = emoNodes.size(); i-- > 0;) {
        if (Matches(emoNodes[i], needs[i])) return Show(emoNodes[i]);
    }
}

bool Human_Emotion::Matches(const Human_Emotion_Node& node, ActionSet needed) const {
    const auto holds = [&](const InGame::Human& member) {
        return member.playingActionDic.Keys().ContainsAll(needed) && AllHold(node.actionInfos, member);
    };
    if (!node.isTeam) return holds(*Human);
    return std::ranges::any_of(Human->Team(), [&](const auto& member) { return holds(*member); });
}

void Human_Emotion::Show(const Human_Emotion_Node& node) {
    _node = &node;
    // A node without an effect still occupies its lifetime, because `_node` is already set.
    if (!node.emotion.empty()) {
        Object* effect = ResourceManager::Instance().ShowInGameFx(node.emotion, Owner(), node.lifeTime);
        if (effect) effect->SetLocalPosition({});
    }
    if (!node.sfx.Empty()) SoundManager::Instance().PlaySFX(node.sfx);
}

void Human_Emotion::Fields(FieldVisitor& field) {
    field("Human", Human);
    field("emoNodes", emoNodes);
}

void Human_Emotion_Node::Fields(FieldVisitor& field) {
    field("actionInfos", actionInfos);
    field("emotion", emotion);
    field("lifeTime", lifeTime);
    field("isTeam", isTeam);
    field("sfx", sfx);
}

}  // namespace InGame
