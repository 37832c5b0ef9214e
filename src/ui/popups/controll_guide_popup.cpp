/*
 * Wires the confirm button straight to `Close`; the guide has no other state.
 */
#include "ui/popups/controll_guide_popup.h"

#include "engine/widgets/button.h"

REGISTER_COMPONENT(ControllGuidePopup);

void ControllGuidePopup::Fields(FieldVisitor& field) { field("btnConfirm", btnConfirm); }

void ControllGuidePopup::Init() { btnConfirm->onClick.Add(this, &ControllGuidePopup::Close); }
