/*
 * Hands the colour, material and sorting order to a field visitor.
 */
#include "engine/render/drawable.h"

void Drawable::Fields(FieldVisitor& field) {
    field("color", color);
    field("material", material);
    field("sortingOrder", sortingOrder);
}
