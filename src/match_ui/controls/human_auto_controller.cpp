/*
 * Raises the buttons' flags from the keyboard. J raises the slide and the under serve together,
 * and K counts for as long as it is held.
 */
#include "match_ui/controls/human_auto_controller.h"

#include "engine/widgets/input.h"

namespace InGame {

REGISTER_COMPONENT(Human_AutoController);

void Human_AutoController::OnFrame() {
    const Input& input = Service<Input>();
    if (input.KeyDown(Key::L)) OnSpike();
    if (input.KeyDown(Key::J)) {
        OnSliding();
        OnUnderServe();
    }
    if (input.KeyHeld(Key::K)) OnFloating();
}

}  // namespace InGame
