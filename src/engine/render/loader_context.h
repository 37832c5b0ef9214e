// Lets pictures go to the graphics card from a thread of their own. Called on that thread, it makes current there
// (with true) a context that shares its textures with the drawing one, or lets it go (with false), and answers
// whether that worked.
#pragma once

#include <functional>

using LoaderContext = std::function<bool(bool)>;
