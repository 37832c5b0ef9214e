/*
 * Gathers posted events into state that holds for a whole frame. `OnInput` wipes the last frame's
 * edges, replays the key events held over from it, then applies the new ones in order. Finger and
 * wheel events also go to the `PointerRouter`, which reports the moves of all fingers at the end.
 */
#include "engine/widgets/input.h"

#include <utility>

#include "engine/core/strings.h"
#include "engine/core/utf8.h"
#include "engine/widgets/pointer_router.h"

std::optional<Key> KeyNamed(std::string_view name) {
    // The order must match `Key`, since the index becomes the value: "7" is at 26 + 7 = 33, which
    // is `Digit7`.
    static const std::vector<std::string_view> kNames = Words(
        "a b c d e f g h i j k l m n o p q r s t u v w x y z 0 1 2 3 4 5 6 7 8 9 "
        "f1 f2 f3 f4 f5 f6 f7 f8 f9 f10 f11 f12 left right up down home end pageup pagedown "
        "space return escape backspace delete tab leftshift rightshift leftcontrol rightcontrol");
    const auto found = std::find(kNames.begin(), kNames.end(), ToLower(name));
    if (found == kNames.end()) return std::nullopt;
    return static_cast<Key>(found - kNames.begin());
}

Input::Input() : router(std::make_unique<PointerRouter>()) {}

Input::~Input() = default;

void Input::OnInput() {
    keysDown.reset();
    keysUp.reset();
    typing.clear();
    pointerDown = pointerUp = wantsText = false;
    keysDeferred.reset();
    // Older than the posted events, so these go first. The list is swapped out because `Apply` may
    // add to it during the loop.
    for (const KeyEvent& event : std::exchange(deferred, {})) Apply(event);
    for (const InputEvent& event : std::exchange(posted, {})) {
        std::visit([this](const auto& alternative) { Apply(alternative); }, event);
    }
    router->ReportMoves();
}

void Input::Apply(const FingerEvent& event) {
    using Phase = FingerEvent::Phase;
    if (!primaryFinger && event.phase == Phase::Down) {
        primaryFinger = event.finger;
        pointerDown = true;
    }
    if (primaryFinger == event.finger) {
        pointerPosition = event.position;
        if (event.phase == Phase::Up || event.phase == Phase::Cancel) {
            primaryFinger.reset();
            pointerUp = true;
        }
    }
    switch (event.phase) {
        case Phase::Down: return router->Press(event.finger, event.position);
        case Phase::Move: return router->Move(event.finger, event.position);
        case Phase::Up: return router->Release(event.finger, event.position);
        case Phase::Cancel: return router->Cancel(event.finger);
    }
}

void Input::Apply(const WheelEvent& event) { router->Wheel(event.position, event.notches); }

void Input::Apply(const KeyEvent& event) {
    const auto key = static_cast<size_t>(event.key);
    // For down, up, down in one frame, the up waits for the next one, and the second down waits
    // behind it to keep the order.
    if (keysDeferred[key] || (!event.down && keysDown[key])) {
        deferred.push_back(event);
        keysDeferred.set(key);
        return;
    }
    if (event.down) typing.emplace_back(event);
    // Repeats have reached `typing` by now but raise no new edge. A release of a key that is not
    // held ends here too.
    if (keysHeld[key] == event.down) return;
    keysHeld[key] = event.down;
    (event.down ? keysDown : keysUp).set(key);
}

void Input::Apply(const TextEvent& event) { typing.emplace_back(event); }
