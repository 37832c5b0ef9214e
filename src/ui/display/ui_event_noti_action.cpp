#include "ui/display/ui_event_noti_action.h"

#include "ui/tweens/punch_tweens.h"

REGISTER_COMPONENT(UIEventNoti_Action);

void UIEventNoti_Action::Invoke_NotiMarkAction() {
    constexpr float kShortestPause = 5;
    constexpr float kLongestPause = 8;
    // A punch waits on a hidden mark, where more of them would only pile up.
    Obj_NotiMark->GetOrAdd<TweenRectScale_Emphasis_Littlebit>();
    After(Seconds(SharedRandom().Range(kShortestPause, kLongestPause)), [this] { Invoke_NotiMarkAction(); });
}
