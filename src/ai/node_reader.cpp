/*
 * Turns a JSON tree into task objects by recursion. ReadNode and ReadCondition look up the class
 * named in "$type" in their own tables, which give the matching Make. Make reads the members that
 * the class has, and calls back into the two readers for child nodes and conditions. A new class
 * must be entered in a table before a text can name it.
 */
#include "ai/node_reader.h"

#include <nlohmann/json.hpp>

#include "ai/conditions.h"
#include "ai/tasks/attack_tasks.h"
#include "ai/tasks/back_attack_task.h"
#include "ai/tasks/block_tasks.h"
#include "ai/tasks/defence_skill_task.h"
#include "ai/tasks/fake_task.h"
#include "ai/tasks/positioning_task.h"
#include "ai/tasks/quick_tasks.h"
#include "ai/tasks/receive_tasks.h"
#include "ai/tasks/serve_task.h"
#include "ai/tasks/spike_task.h"
#include "ai/tasks/toss_tasks.h"

namespace {

using namespace InGame;

template <class Base>
using Classes = std::map<std::string_view, std::unique_ptr<Base> (*)(const Json&)>;

// Declared ahead because Make calls it, while its own table is built from Make.
std::unique_ptr<PlayerCondition> ReadCondition(const Json& json);

// A list is an array, or an object that holds one in "$values".
void ReadChilds(const Json& list, std::vector<std::unique_ptr<PlayerTask>>& childs, bool allowsGaps) {
    // Where gaps are allowed, a null child keeps its place as an empty pointer. Elsewhere it goes
    // to ReadNode, which throws because null has no "$type".
    for (const Json& child : list.is_object() ? list.at("$values") : list)
        childs.push_back(allowsGaps && child.is_null() ? nullptr : ReadNode(child));
}

ePositionType ReadPosition(const Json& value) {
    // A number is passed on as its digits, so 2 and "2" are parsed alike.
    return Parse<ePositionType>(value.is_string() ? value.get<std::string>() : value.dump());
}

// Checks at compile time which members the class has, so one template serves nodes and conditions.
// A missing childs or position keeps the default, a missing loopCount becomes 0, and a missing
// task or condition throws.
template <class Base, class Class>
std::unique_ptr<Base> Make([[maybe_unused]] const Json& json) {
    auto made = std::make_unique<Class>();
    if constexpr (requires { made->childs; }) {
        if (json.contains("childs")) ReadChilds(json["childs"], made->childs, std::same_as<Class, Task_Selector>);
    }
    if constexpr (requires { made->task; }) made->task = ReadNode(json.at("task"));
    if constexpr (requires { made->condition; }) made->condition = ReadCondition(json.at("condition"));
    if constexpr (requires { made->loopCount; }) made->loopCount = json.value("loopCount", 0);
    if constexpr (requires { made->position; }) {
        if (json.contains("position")) made->position = ReadPosition(json["position"]);
    }
    // Classes with Fields of their own, such as Task_Log with its log, are read through them.
    if constexpr (requires { &Class::Fields; }) ReadJson(json, *made);
    return made;
}

template <class Base>
std::unique_ptr<Base> Read(const Json& json, const Classes<Base>& classes, std::string_view kind) {
    const auto name = json.at("$type").get<std::string>();
    const auto entry = classes.find(name);
    if (entry == classes.end()) throw Error("'{}' is not a {}", name, kind);
    return entry->second(json);
}

// clang-format off
#define CONDITION(Class) {#Class, Make<PlayerCondition, Class>}
// The name in the text is the spelling used here, so renaming a class or its alias breaks texts
// that use the old name.
#define NODE(Class) {#Class, Make<PlayerTask, Class>}
// clang-format on

std::unique_ptr<PlayerCondition> ReadCondition(const Json& json) {
    static const Classes<PlayerCondition> kConditions{
        CONDITION(Cnd_AITeam),
        CONDITION(Cnd_Auto_Flag_Sliding),
        CONDITION(Cnd_LastTouch_Position),
    };
    return Read(json, kConditions, "condition");
}

}  // namespace

std::unique_ptr<PlayerTask> ReadNode(const Json& json) {
    static const Classes<PlayerTask> kNodes{
        NODE(Task_Success),
        NODE(Task_Failure),
        NODE(Task_Selector),
        NODE(Task_Sequance),
        NODE(Task_Parallel),
        NODE(Task_Conditioned),
        NODE(Task_ConditionedAbort),
        NODE(Task_If),
        NODE(Task_While),
        NODE(Task_Repeat),
        NODE(Task_Log),
        NODE(Task_Human_Action_BackAttack),
        NODE(Task_Human_Action_BackToss),
        NODE(Task_Human_Action_Block),
        NODE(Task_Human_Action_Blocking),
        NODE(Task_Human_Action_DefenceSkill),
        NODE(Task_Human_Action_Direct),
        NODE(Task_Human_Action_Fake),
        NODE(Task_Human_Action_Jump_Toss),
        NODE(Task_Human_Action_Paint),
        NODE(Task_Human_Action_Positioning),
        NODE(Task_Human_Action_Quick),
        NODE(Task_Human_Action_Receive),
        NODE(Task_Human_Action_Revival),
        NODE(Task_Human_Action_Serve),
        NODE(Task_Human_Action_Sliding),
        NODE(Task_Human_Action_Spike),
        NODE(Task_Human_Action_Toss),
    };
    return Read(json, kNodes, "node");
}
