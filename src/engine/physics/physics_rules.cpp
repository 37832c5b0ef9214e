/*
 * Hands the scene's gravity and ignored layer pairs to the `Physics` service whenever the
 * component is switched on.
 */
#include "engine/physics/physics_rules.h"

#include "engine/core/strings.h"

REGISTER_COMPONENT(PhysicsRules);

void PhysicsRules::Fields(FieldVisitor& field) {
    field("gravity", gravity);
    field("ignore", ignore);
}

void PhysicsRules::OnEnable() {
    Physics& physics = Service<Physics>();
    physics.gravity = gravity;
    // Cleared first, or pairs set by earlier rules would stay ignored.
    physics.IgnoreNothing();
    for (const std::string& pair : ignore) {
        const std::vector<std::string_view> layers = Split(pair, '/');
        if (layers.size() != 2) throw Error("\"{}\" is no pair of layers", pair);
        physics.Ignore(layers[0], layers[1]);
    }
}
