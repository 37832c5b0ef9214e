/*
 * Builds curves from presets or authored text and evaluates them. Both ways end in the constructor
 * that checks the order of the keys, and Evaluate relies on that order for its binary search.
 * Slopes are in value per unit of time, not per segment.
 */
#include "engine/tween/curve.h"

#include <algorithm>
#include <utility>

#include "engine/core/error.h"
#include "engine/core/strings.h"
#include "engine/core/value_text.h"

namespace {

constexpr std::pair<std::string_view, Curve (*)()> kPresets[] = {
    {"linear", Curve::Linear},         {"ease-in", Curve::EaseIn},      {"ease-out", Curve::EaseOut},
    {"ease-in-out", Curve::EaseInOut}, {"overshoot", Curve::Overshoot}, {"bounce", Curve::Bounce},
    {"in-flash", Curve::InFlash},      {"hump", Curve::Hump},
};

Curve::Key ParseKey(std::string_view text) {
    const std::vector<std::string_view> numbers = Words(text);
    if (numbers.size() < 2 || numbers.size() > 4) throw Error("\"{}\" is neither a curve's name nor a key", Trim(text));

    Curve::Key key;
    ParseValue(numbers[0], key.time);
    ParseValue(numbers[1], key.value);
    // With three numbers, back() is the third again, so one slope serves both sides of the key;
    // with four it is the separate outgoing slope.
    if (numbers.size() > 2) {
        ParseValue(numbers[2], key.inSlope);
        ParseValue(numbers.back(), key.outSlope);
    }
    return key;
}

}  // namespace

Curve::Curve(std::vector<Key> keys) : keys(std::move(keys)) {
    // Keys may share a time, which makes a jump: the later one holds from that moment on.
    if (!std::ranges::is_sorted(this->keys, {}, &Key::time)) throw Error("a curve's keys must be in order of time");
}

Curve Curve::Linear() { return Curve({{0, 0, 1, 1}, {1, 1, 1, 1}}); }
Curve Curve::EaseIn() { return Curve({{0, 0}, {1, 1, 2, 2}}); }
Curve Curve::EaseOut() { return Curve({{0, 0, 0, 2}, {1, 1}}); }
Curve Curve::EaseInOut() { return Curve({{0, 0}, {1, 1}}); }
Curve Curve::Overshoot() { return Curve({{0, 0, 0, 4.7f}, {1, 1}}); }
// The slope flips sign at 0.5 and 0.8, which makes the corners of the rebounds. The first dips to
// 1 - 0.3 * 0.25 * 2 = 0.85 at 0.65, the second to 0.95 at 0.9.
Curve Curve::Bounce() { return Curve({{0, 0}, {0.5f, 1, 4, -2}, {0.8f, 1, 2, -1}, {1, 1, 1, 0}}); }
// Dividing by 0.6 makes the slope fit the shorter segment, so that it is ease-in squeezed into
// 0.6: at 0.3 the value is 0.25.
Curve Curve::InFlash() { return Curve({{0, 0}, {0.6f, 1, 2 / 0.6f, 0}}); }
Curve Curve::Hump() { return Curve({{0, 0}, {0.5f, 1}, {1, 0}}); }

float Curve::Evaluate(float time) const {
    if (keys.empty()) return time;
    // The first key strictly later than `time`, so the span below is above 0 even where keys share
    // a time.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;

    const Key& left = *(next - 1);
    const Key& right = *next;
    const float span = right.time - left.time;
    const float t = (time - left.time) / span;
    const float rest = 1 - t;
    const float rise = (right.value - left.value) * t * t * (3 - 2 * t);
    // `rise` alone is the curve with flat ends, and the last term bends it to the slopes. Ease-out
    // at 0.5 gives 0.5 + 1 * 0.25 * (2 * 0.5) = 0.75.
    return left.value + rise + span * t * rest * (left.outSlope * rest - right.inSlope * t);
}

void ParseValue(std::string_view text, Curve& curve) {
    text = Trim(text);
    for (const auto& [name, make] : kPresets) {
        if (name != text) continue;
        curve = make();
        return;
    }
    std::vector<Curve::Key> keys;
    if (!text.empty()) {
        for (const std::string_view key : Split(text, ',')) keys.push_back(ParseKey(key));
    }
    // Assigned only once all keys are read and in order, so an error leaves the old curve. Blank
    // text gives no keys, hence the identity.
    curve = Curve(std::move(keys));
}
