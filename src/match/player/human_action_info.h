// A condition on what a player is doing: an action must be playing, and one of its parameters may have to compare
// with a value. The animation and emote nodes of the player's template are made of these.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/core/fields.h"
#include "match/player/human_action.h"

namespace InGame {

class Human;

NAMED_ENUM(eParamType, FLOAT, BOOLEAN, Max);
NAMED_ENUM(eRelationType, EQUAL, NOT_EQUAL, LESS, GREATER, LESS_EQUAL, GREATER_EQUAL, Max);

// A number, "true" or "false", parsed when the template is read.
struct ParamValue {
    friend void ParseValue(std::string_view text, ParamValue& value) {
        value.number = text == "true" ? 1 : text == "false" ? 0 : Parse<float>(text);
    }

    float number = 0;
};

struct Human_Action_Info {
    bool Evaluate(const Human& human) const;
    bool Evaluate_Float(const ActionParams& params) const;
    bool Evaluate_Boolean(const ActionParams& params) const;
    void Fields(FieldVisitor& field);

    eHumanAction action = eHumanAction::Max;
    eParamType param_type = eParamType::Max;            // Max: the action alone decides.
    eRelationType param_relation = eRelationType::Max;  // Max: the parameter need only exist.
    eActionParam param_key = eActionParam::Max;
    ParamValue param_value;
};

using Human_Emotion_Info = Human_Action_Info;

// True for an empty list.
bool AllHold(std::span<const Human_Action_Info> conditions, const Human& human);

// Conditions that can only hold while all of these play. Testing that first keeps a long list of nodes cheap.
ActionSet NeededActions(std::span<const Human_Action_Info> conditions);

// Each node's needed actions, worked out again when the list changes size.
template <class Node>
void NoteNeededActions(const std::vector<Node>& nodes, std::vector<ActionSet>& needs) {
    if (needs.size() == nodes.size()) return;
    needs.clear();
    for (const Node& node : nodes) needs.push_back(NeededActions(node.actionInfos));
}

}  // namespace InGame
