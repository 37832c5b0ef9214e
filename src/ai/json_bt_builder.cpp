#include "ai/json_bt_builder.h"

#include <nlohmann/json.hpp>

#include "ai/node_reader.h"
#include "engine/core/strings.h"
#include "engine/io/resources.h"

namespace Core::BehaviourTree {
namespace {

std::string WithAliases(std::string text, const Json& aliases) {
    if (!aliases.is_object()) throw Error("the alias list is not an object");
    for (const auto& [name, value] : aliases.items()) {
        if (name.empty()) throw Error("an alias has no name");
        text = ReplaceAll(text, name, value.is_null() ? "" : value.get<std::string>());
    }
    return text;
}

}  // namespace

REGISTER_COMPONENT(JsonBTBuilder);

void JsonBTBuilder::Fields(FieldVisitor& field) {
    field("BTComponent", BTComponent);
    field("JsonBT", JsonBT);
    field("TypeList", TypeList);
}

void JsonBTBuilder::Build() {
    if (JsonBT.empty()) return;
    Guarded(JsonBT, [this] {
        const Resources& resources = Service<Resources>();
        const std::string text = WithAliases(resources.Read(JsonBT), ParseJson(resources.Read(TypeList)));
        BTComponent->BehaviourTree().root = ReadNode(ParseJson(text));
    });
}

}  // namespace Core::BehaviourTree
