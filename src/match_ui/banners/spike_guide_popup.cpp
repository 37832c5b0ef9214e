/*
 * Init subscribes the popup's own Close to the button's click, with the popup as the listener.
 */
#include "match_ui/banners/spike_guide_popup.h"

#include "engine/widgets/button.h"

namespace InGame {

REGISTER_COMPONENT(SpikeGuidePopup);

void SpikeGuidePopup::Fields(FieldVisitor& field) { field("btnClose", btnClose); }

void SpikeGuidePopup::Init() { btnClose->onClick.Add(this, &SpikeGuidePopup::Close); }

}  // namespace InGame
