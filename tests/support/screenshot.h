// Draws the running engine without a display, at the size of its `Screen`.
// To look at what a test shows: `Screenshot().SavePng("/tmp/shot.png")`.
#pragma once

#include "engine/render/bitmap.h"
#include "engine/render/renderer.h"

Bitmap Screenshot();
FrameStats DrawFrame();
