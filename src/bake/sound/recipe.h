// Sound effects as written in content/sound: layers of synthesis, instruments and shared parts, mixed and then
// filtered. docs/content.md describes the notation.
#pragma once

#include <optional>

#include "bake/sound/studio.h"

namespace bake {

// One line of a recipe, with its parameters filled in.
struct Layer {
    Waveform Render() const;
    // A text that changes whenever the result could.
    std::string Describe() const;

    SourceLine where;
    // What is heard: the mix of these layers or, when there are none, `source`.
    std::vector<Layer> layers;
    Arguments source;
    // Chains of sox effects, applied in turn.
    std::vector<Arguments> effects;

    // Its place in the mix above it. Every layer has the same peak before its gain.
    std::vector<double> starts = {0};
    float gainDb = 0;
    float pan = 0;
};

struct Recipe {
    std::string name;
    // How much louder than the usual effect it is.
    float levelDb = 0;
    std::optional<double> loopSeconds;
    Layer mix;
};

// Every sound of the files. Parts and sounds may be used from any of them.
std::vector<Recipe> ReadRecipes(const std::vector<Path>& files);

}  // namespace bake
