// Gives a player's tree its nodes from a JSON text, in which every object names its class in "$type".
// A text that cannot be built is logged as an error and leaves the tree without a root, so that the player stands
// still.
#pragma once

#include <string>

#include "ai/behaviour_tree_component.h"

namespace Core::BehaviourTree {

class JsonBTBuilder final : public Component {
public:
    void Build();

    void Fields(FieldVisitor& field) override;

    Ref<BehaviourTreeComponent> BTComponent;
    // Paths of resources. The second is a JSON object of aliases, replaced in the first as plain text and in order.
    std::string JsonBT;
    std::string TypeList;

private:
    void OnCreate() override { Build(); }
};

}  // namespace Core::BehaviourTree
