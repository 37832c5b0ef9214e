/*
 * Turns one SDL event into at most one input event; what has no counterpart gives an empty result.
 * Mouse and touch both end up as finger events in window pixels, with y counted from the bottom,
 * so `SetSizes` has to come before any position. The mouse button and the fingers that are held
 * are remembered between events, because a move or an up counts only after its down.
 */
#include "engine/platform/event_translator.h"

namespace {

using Phase = FingerEvent::Phase;

// `count` neighbouring SDL key codes that stand, in the same order, for neighbouring values of
// `Key`.
struct KeyRun {
    SDL_Keycode first;
    Key key;
    int count = 1;
};

constexpr KeyRun kKeys[] = {
    {SDLK_a, Key::A, 26},           {SDLK_0, Key::Digit0, 10},        {SDLK_F1, Key::F1, 12},
    {SDLK_LEFT, Key::Left},         {SDLK_RIGHT, Key::Right},         {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},         {SDLK_HOME, Key::Home},           {SDLK_END, Key::End},
    {SDLK_PAGEUP, Key::PageUp},     {SDLK_PAGEDOWN, Key::PageDown},   {SDLK_SPACE, Key::Space},
    {SDLK_RETURN, Key::Return},     {SDLK_KP_ENTER, Key::Return},     {SDLK_ESCAPE, Key::Escape},
    {SDLK_AC_BACK, Key::Escape},    {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete},
    {SDLK_TAB, Key::Tab},           {SDLK_LSHIFT, Key::LeftShift},    {SDLK_RSHIFT, Key::RightShift},
    {SDLK_LCTRL, Key::LeftControl}, {SDLK_RCTRL, Key::RightControl},
};

std::optional<InputEvent> FromKey(const SDL_KeyboardEvent& event) {
    for (const KeyRun& run : kKeys) {
        // SDLK_c lies 2 past SDLK_a, so it gives the key 2 past `Key::A`. A code below `first`
        // gives a negative offset.
        const int offset = event.keysym.sym - run.first;
        if (offset < 0 || offset >= run.count) continue;
        return KeyEvent{static_cast<Key>(static_cast<int>(run.key) + offset), event.type == SDL_KEYDOWN};
    }
    return std::nullopt;
}

}  // namespace

void EventTranslator::SetSizes(Vec2 points, Vec2 pixels) {
    windowPoints = points;
    windowPixels = pixels;
}

std::optional<InputEvent> EventTranslator::Translate(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
            return FromMouse(event.type == SDL_MOUSEBUTTONDOWN ? Phase::Down : Phase::Up, event.button.which,
                             event.button.x, event.button.y);
        case SDL_MOUSEMOTION: return FromMouse(Phase::Move, event.motion.which, event.motion.x, event.motion.y);
        case SDL_MOUSEWHEEL: return WheelEvent{mousePosition, {event.wheel.preciseX, event.wheel.preciseY}};
        case SDL_FINGERDOWN: return FromFinger(Phase::Down, event.tfinger);
        case SDL_FINGERMOTION: return FromFinger(Phase::Move, event.tfinger);
        case SDL_FINGERUP: return FromFinger(Phase::Up, event.tfinger);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return FromKey(event.key);
        case SDL_TEXTINPUT: return TextEvent{event.text.text};
        default: return std::nullopt;
    }
}

std::optional<InputEvent> EventTranslator::FromMouse(Phase phase, Uint32 device, int x, int y) {
    // SDL repeats the first real finger as a mouse.
    if (device == SDL_TOUCH_MOUSEID) return std::nullopt;
    // The half aims at the middle of a point: in a window 100 points wide, x = 0 gives 0.005 and x
    // = 99 gives 0.995. Kept even while no button is held, since a wheel event takes its place
    // from here.
    mousePosition = ToScreen((Vec2(x, y) + 0.5f) / windowPoints);
    if (phase != Phase::Down && !isMouseHeld) return std::nullopt;
    isMouseHeld = phase != Phase::Up;
    return FingerEvent{phase, 0, mousePosition};
}

std::optional<InputEvent> EventTranslator::FromFinger(Phase phase, const SDL_TouchFingerEvent& event) {
    // A finger's id is unique only within its touch device.
    const std::pair id{event.touchId, event.fingerId};
    auto finger = std::find_if(fingers.begin(), fingers.end(), [&](const auto& held) { return held.second == id; });
    if (finger == fingers.end()) {
        // A finger turned away here gets no entry, so its later moves and its up are dropped too.
        if (phase != Phase::Down || (!isMultiTouch && !fingers.empty())) return std::nullopt;
        // With 1 and 3 held, the next finger becomes 2.
        int number = 1;
        while (fingers.contains(number)) ++number;
        finger = fingers.emplace(number, id).first;
    }
    const FingerEvent translated{phase, finger->first, ToScreen({event.x, event.y})};
    // Only now, as `translated` has already copied the number out of the entry.
    if (phase == Phase::Up) fingers.erase(finger);
    return translated;
}

// In a window of 800x600 pixels, {0.25, 0.25} becomes {200, 450}.
Vec2 EventTranslator::ToScreen(Vec2 shareFromTopLeft) const {
    return Vec2{shareFromTopLeft.x, 1 - shareFromTopLeft.y} * windowPixels;
}
