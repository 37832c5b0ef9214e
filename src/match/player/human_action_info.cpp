/*
 * Tests the conditions of template nodes against what a player is doing. A condition fails when
 * its action is not in `playingActionDic`; otherwise its parameter type picks the float or the
 * boolean test, or accepts it outright. In a list all must hold, and the actions it names can be
 * gathered for a cheaper test beforehand.
 */
#include "match/player/human_action_info.h"

#include "match/player/human.h"

namespace InGame {

bool Human_Action_Info::Evaluate(const Human& human) const {
    const ActionParams* params = human.playingActionDic.Find(action);
    if (!params) return false;
    if (param_type == eParamType::FLOAT) return Evaluate_Float(*params);
    if (param_type == eParamType::BOOLEAN) return Evaluate_Boolean(*params);
    return true;
}

bool Human_Action_Info::Evaluate_Float(const ActionParams& params) const {
    // An unset parameter reads as 0, so without this check `Delay LESS_EQUAL 0` would hold for an
    // action that has no Delay.
    if (!params.Has(param_key)) return false;
    const float a = params.Number(param_key);
    const float b = param_value.number;
    // clang-format off
    switch (param_relation) {
        case eRelationType::EQUAL:         return a == b;
        case eRelationType::NOT_EQUAL:     return a != b;
        case eRelationType::LESS:          return a < b;
        case eRelationType::GREATER:       return a > b;
        case eRelationType::LESS_EQUAL:    return a <= b;
        case eRelationType::GREATER_EQUAL: return a >= b;
        case eRelationType::Max:           break;
    }
    // clang-format on
    return true;
}

// Flags are stored as 0 and 1, but have no order.
bool Human_Action_Info::Evaluate_Boolean(const ActionParams& params) const {
    using enum eRelationType;
    // An ordering relation fails here, while Max passes on and asks only that the flag was set, be
    // it true or false.
    return (param_relation == EQUAL || param_relation == NOT_EQUAL || param_relation == Max) && Evaluate_Float(params);
}

void Human_Action_Info::Fields(FieldVisitor& field) {
    field("action", action);
    field("param_type", param_type);
    field("param_relation", param_relation);
    field("param_key", param_key);
    field("param_value", param_value);
}

bool AllHold(std::span<const Human_Action_Info> conditions, const Human& human) {
    return std::ranges::all_of(conditions, [&](const Human_Action_Info& info) { return info.Evaluate(human); });
}

ActionSet NeededActions(std::span<const Human_Action_Info> conditions) {
    ActionSet needs;
    for (const Human_Action_Info& info : conditions) needs.Add(info.action);
    return needs;
}

}  // namespace InGame
