// Shows a short effect over a player's head, with a sound, when the player or a team mate does something that one of
// its nodes describes. One emote shows at a time, and only in a 3-vs-3 match.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/sound_name.h"
#include "engine/scene/component.h"
#include "match/player/human_action_info.h"

namespace InGame {

struct Human_Emotion_Node {
    void Fields(FieldVisitor& field);

    std::vector<Human_Action_Info> actionInfos;
    std::string emotion;  // The effect.
    float lifeTime = 0;
    bool isTeam = false;  // Any member of the team may meet the conditions.
    SoundName sfx;
};

class Human_Emotion final : public Component {
public:
    void Update_Emotion();
    // Null between emotes.
    const Human_Emotion_Node* Showing() const { return _node; }

    void Fields(FieldVisitor& field) override;
    int Order() const override;
    bool OnlyShows() const override { return true; }

    Ref<InGame::Human> Human;
    std::vector<Human_Emotion_Node> emoNodes;  // Of those that match, the last wins.

private:
    void OnStart() override;
    void OnStep() override;

    bool Matches(const Human_Emotion_Node& node, ActionSet needed) const;
    void Show(const Human_Emotion_Node& node);

    const Human_Emotion_Node* _node = nullptr;
    float time = 0;
    std::vector<ActionSet> needs;  // For each of `emoNodes`.
};

}  // namespace InGame
