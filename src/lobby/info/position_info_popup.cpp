/*
 * Binds the close button, the only control that this otherwise fixed window handles.
 */
#include "lobby/info/position_info_popup.h"

#include "engine/widgets/button.h"

REGISTER_COMPONENT(PositionInfoPopup);

void PositionInfoPopup::Fields(FieldVisitor& field) { field("btnClose", btnClose); }

void PositionInfoPopup::Init() { btnClose->onClick.Add(this, &PositionInfoPopup::Close); }
