/*
 * Works out the opening afresh from the owner's rectangle on each call.
 */
#include "engine/render/mask.h"

REGISTER_COMPONENT(Mask);

void Mask::Fields(FieldVisitor& field) { field("insets", insets); }

Rect Mask::Opening() const { return insets.Shrink(Owner().LocalRect()); }
