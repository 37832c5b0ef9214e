#include "ai/json_bt_builder.h"

#include <vector>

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

// Every match builds each player's tree again from the same two texts, and reading them is most of the cost. Each
// document is kept with the texts it came from, so that a changed resource is read again.
const Json& Parsed(std::string tree, std::string aliases) {
    struct Known {
        std::string tree;
        std::string aliases;
        Json document;
    };
    // One a position, and a few more for the trees of a tutorial or a test.
    constexpr size_t kKept = 8;
    static std::vector<Known> known;
    for (const Known& each : known) {
        if (each.tree == tree && each.aliases == aliases) return each.document;
    }
    Json document = ParseJson(WithAliases(tree, ParseJson(aliases)));
    if (known.size() == kKept) known.erase(known.begin());
    return known.emplace_back(Known{std::move(tree), std::move(aliases), std::move(document)}).document;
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
        BTComponent->BehaviourTree().root = ReadNode(Parsed(resources.Read(JsonBT), resources.Read(TypeList)));
    });
}

}  // namespace Core::BehaviourTree
