// Turns SDL's events into the engine's input events. The mouse is finger 0; real fingers take the lowest free
// number from 1. Private to this folder.
#pragma once

#include <map>

#include <SDL_events.h>

#include "engine/widgets/input.h"

class EventTranslator {
public:
    // The mouse is reported in points, which on a dense display are larger than pixels.
    void SetSizes(Vec2 points, Vec2 pixels);
    void SetMultiTouch(bool isOn) { isMultiTouch = isOn; }

    std::optional<InputEvent> Translate(const SDL_Event& event);

private:
    std::optional<InputEvent> FromMouse(FingerEvent::Phase phase, Uint32 device, int x, int y);
    std::optional<InputEvent> FromFinger(FingerEvent::Phase phase, const SDL_TouchFingerEvent& event);
    Vec2 ToScreen(Vec2 shareFromTopLeft) const;

    Vec2 windowPoints{1, 1};
    Vec2 windowPixels{1, 1};
    Vec2 mousePosition{};
    bool isMultiTouch = true;
    bool isMouseHeld = false;
    std::map<int, std::pair<SDL_TouchID, SDL_FingerID>> fingers;
};
