// A rasteriser without a graphics card brings a shader compiler of some 45 MB of code, which stays in the game's
// memory after the last shader is compiled. Handing those pages back costs nothing: they are read again from the
// file, through the system's cache, if a shader is ever compiled again.
#pragma once

// Does nothing where the graphics driver has no such compiler.
void ReleaseShaderCompilerCode();
