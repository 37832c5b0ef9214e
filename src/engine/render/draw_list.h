// Every enabled drawable of the loaded scenes, back to front, with where it stands on the screen.
// The renderer draws the list forwards; to find what a finger touches, search it backwards.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/draw_context.h"

class Drawable;
class Object;

struct DrawItem {
    Drawable* drawable = nullptr;
    Placement placement;
    // What the alpha groups above it allow.
    bool interactable = true;
    bool blocksTouches = true;
};

// Fully faded drawables are listed too. The pointers hold until the end of the frame.
std::vector<DrawItem> ListDrawables();

// The same list, made every frame into storage that it keeps, so that the renderer's frame allocates nothing for it.
class DrawList {
public:
    DrawList();
    ~DrawList();
    DrawList(const DrawList&) = delete;
    DrawList& operator=(const DrawList&) = delete;

    // Holds until the next call.
    const std::vector<DrawItem>& Refresh();

private:
    class Sorter;
    std::unique_ptr<Sorter> sorter;
};

// Where any object stands, whether or not it draws.
Placement PlacementOf(const Object& object);
