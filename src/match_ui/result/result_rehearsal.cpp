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
    // A match draws little of the common atlas, and the window's first frame would otherwise wait for all of it. Its
    // loading costs a frame some milliseconds, so it waits until the banner has come in.
    After(Seconds(kReadAheadSeconds), [path] {
        if (const Ref<Object> original = Service<Templates>().Find(path)) ReadPicturesAhead(*original);
    });
}

void ResultRehearsal::OnLateFrame() {
    if (rehearsal.HasWork()) rehearsal.Run(kMillisecondsPerFrame);
}

}  // namespace InGame
