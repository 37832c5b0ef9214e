/*
 * Registers the component and shows a visitor its fields by name.
 */
#include "engine/render/alpha_group.h"

REGISTER_COMPONENT(AlphaGroup);

void AlphaGroup::Fields(FieldVisitor& field) {
    field("alpha", alpha);
    field("interactable", interactable);
    field("blocksTouches", blocksTouches);
}
