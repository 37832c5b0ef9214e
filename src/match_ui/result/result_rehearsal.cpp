#include "match_ui/result/result_rehearsal.h"

#include "data/gstring_key.h"
#include "engine/markup/templates.h"
#include "match_ui/result/game_result_popup.h"

namespace InGame {

REGISTER_COMPONENT(ResultRehearsal);

void ResultRehearsal::OnEnable() {
    rehearsal.Clear();
    rehearsal.fillTexts = FillKeyedTexts;
    const std::string path = GameResultPopup().path();
    if (!Service<Templates>().IsBuilt(path)) rehearsal.Add(path);
}

void ResultRehearsal::OnLateFrame() {
    if (rehearsal.HasWork()) rehearsal.Run(kMillisecondsPerFrame);
}

}  // namespace InGame
