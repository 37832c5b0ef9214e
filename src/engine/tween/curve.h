// A keyframed curve: cubic Hermite segments between the keys, constant before the first and after the last.
// Curves are also the game's easings, so anything that eases takes a preset or authored keys alike.
#pragma once

#include <string_view>
#include <vector>

class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        float inSlope = 0;
        float outSlope = 0;

        bool operator==(const Key&) const = default;
    };

    Curve() = default;
    // The keys are in order of time.
    explicit Curve(std::vector<Key> keys);

    static Curve Linear();
    static Curve EaseIn();   // t²
    static Curve EaseOut();  // 2t - t²
    static Curve EaseInOut();
    static Curve Overshoot();  // passes 1 by a tenth, then settles
    static Curve Bounce();     // drops onto 1 and rebounds twice
    static Curve InFlash();    // rushes to 1 early and stays there
    static Curve Hump();       // up to 1 in the middle and back to 0

    // A curve without keys is the identity.
    float Evaluate(float time) const;

    bool Empty() const { return keys.empty(); }
    bool operator==(const Curve&) const = default;

private:
    std::vector<Key> keys;
};

// Reads a preset ("linear", "ease-in", "ease-out", "ease-in-out", "overshoot", "bounce", "in-flash", "hump") or keys
// between commas, each "time value", "time value slope" or "time value inSlope outSlope": "0 0 2, 0.7 1.1, 1 1".
void ParseValue(std::string_view text, Curve& curve);
