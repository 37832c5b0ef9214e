/*
 * Wires the background button straight to `Close`, with no action to run.
 */
#include "ui/popups/dimmed_popup.h"

#include "engine/widgets/button.h"

REGISTER_COMPONENT(DimmedPopup);

void DimmedPopup::Fields(FieldVisitor& field) { field("btnBgDimmed", btnBgDimmed); }

void DimmedPopup::Init() { btnBgDimmed->onClick.Add(this, &DimmedPopup::Close); }
