/*
 * Makes the group available to XML and exposes its three ordering values.
 */
#include "engine/render/sorting_group.h"

REGISTER_COMPONENT(SortingGroup);

void SortingGroup::Fields(FieldVisitor& field) {
    field("sortingOrder", sortingOrder);
    field("depth", depth);
    field("depthFromHeight", depthFromHeight);
}
