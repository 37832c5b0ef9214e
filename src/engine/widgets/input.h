// What the player does with fingers, wheel and keys. The window or the driver posts plain events at any time;
// they take effect together at the start of the next frame, and the state below holds for that whole frame. A key
// pressed and released between two frames is down and held in the first frame and up in the one after, so that a
// quick tap is never lost to a reader that looks only at held keys.
// Screen positions are pixels from the bottom left corner. The mouse is finger 0.
#pragma once

#include <bitset>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/system.h"

class PointerRouter;

// clang-format off
enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Left, Right, Up, Down, Home, End, PageUp, PageDown,
    Space, Return, Escape, Backspace, Delete, Tab, LeftShift, RightShift, LeftControl, RightControl,
    Count
};
// clang-format on

// "A", "7", "F1", "Left", "Escape", "LeftShift": the member's name, digits bare, in any case.
std::optional<Key> KeyNamed(std::string_view name);

struct FingerEvent {
    // A cancelled finger is released without a click.
    enum class Phase { Down, Move, Up, Cancel };

    Phase phase = Phase::Down;
    int finger = 0;
    Vec2 position{};
};

struct WheelEvent {
    Vec2 position{};
    Vec2 notches{};  // y is positive away from the player, x to the right
};

// Posting "down" for a key that is held is a repeat, which only text fields notice.
struct KeyEvent {
    Key key = Key::Escape;
    bool down = true;
};

struct TextEvent {
    std::string text;  // UTF-8
};

using InputEvent = std::variant<FingerEvent, WheelEvent, KeyEvent, TextEvent>;

class Input final : public System {
public:
    Input();
    ~Input() override;

    void Post(InputEvent event) { posted.push_back(std::move(event)); }

    bool KeyDown(Key key) const { return keysDown[static_cast<size_t>(key)]; }
    bool KeyHeld(Key key) const { return keysHeld[static_cast<size_t>(key)]; }
    bool KeyUp(Key key) const { return keysUp[static_cast<size_t>(key)]; }

    // The primary pointer is the first finger down, until it is lifted.
    bool PointerDown() const { return pointerDown; }
    bool PointerHeld() const { return primaryFinger.has_value(); }
    bool PointerUp() const { return pointerUp; }
    Vec2 PointerPosition() const { return pointerPosition; }

    // This frame's texts and key presses (repeats included), in the order in which they were typed.
    using Typed = std::variant<KeyEvent, TextEvent>;
    const std::vector<Typed>& Typing() const { return typing; }
    // A text field calls this in every frame in which it has the focus; the window then turns the input method on.
    void AskForText() { wantsText = true; }
    bool WantsText() const { return wantsText; }

    void OnInput() override;

private:
    using Keys = std::bitset<static_cast<size_t>(Key::Count)>;

    void Apply(const FingerEvent& event);
    void Apply(const WheelEvent& event);
    void Apply(const KeyEvent& event);
    void Apply(const TextEvent& event);

    std::vector<InputEvent> posted;
    std::vector<KeyEvent> deferred;  // Releases of keys pressed in this frame, and what followed them.
    Keys keysDeferred;
    std::vector<Typed> typing;
    std::unique_ptr<PointerRouter> router;
    Keys keysDown, keysHeld, keysUp;
    std::optional<int> primaryFinger;
    Vec2 pointerPosition{};
    bool pointerDown = false;
    bool pointerUp = false;
    bool wantsText = false;
};
