// Turns SVG text into pixels. Safe to call from several threads at once.
#pragma once

#include "bake/art/bitmap.h"

namespace bake {

// Fits the document to a bitmap of the given size. Throws an Error if it is not valid SVG.
Bitmap RenderSvg(std::string_view document, int width, int height);

// Belongs in the settings of every job that draws, as another version may draw differently.
std::string SvgRendererVersion();

}  // namespace bake
