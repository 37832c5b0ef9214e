/*
 * Reads ranges, colour ramps and bursts from text, and samples a ramp. Ramps and bursts are lists
 * split at commas, and a piece that names no place or time keeps the one set beforehand. Blank
 * text gives an empty list. `ColorRamp::At` needs its stops in ascending order, which the ramp's
 * parser enforces.
 */
#include "engine/render/effects/effect_values.h"

#include "engine/core/error.h"
#include "engine/core/math.h"
#include "engine/core/strings.h"
#include "engine/core/value_text.h"

namespace {

// Reads "VALUE" or "PLACE VALUE".
template <class Value>
void ParsePlaced(std::string_view text, float& place, Value& value) {
    text = Trim(text);
    const size_t space = text.find(' ');
    if (space != text.npos && !text.starts_with('#')) {
        ParseValue(text.substr(0, space), place);
        text = Trim(text.substr(space));
    }
    ParseValue(text, value);
}

}  // namespace

Color ColorRamp::At(float place) const {
    if (stops.empty()) return kWhite;
    // Finds the first stop strictly beyond the place, so the two stops that are mixed never share
    // a place. With stops at 0, 0.7 and 1, place 0.35 is halfway between the first two. Outside
    // the stops the end colours hold.
    const auto next = std::find_if(stops.begin(), stops.end(), [&](const Stop& stop) { return stop.place > place; });
    if (next == stops.begin()) return next->color;
    const Stop& last = *(next - 1);
    if (next == stops.end()) return last.color;
    return Mix(last.color, next->color, InverseLerp(last.place, next->place, place));
}

void ParseValue(std::string_view text, FloatRange& range) {
    const auto ends = Parse<Vec2>(text);
    range = {ends.x, ends.y};
}

void ParseValue(std::string_view text, ColorRamp& ramp) {
    ramp.stops.clear();
    if (Trim(text).empty()) return;
    const std::vector<std::string_view> pieces = Split(text, ',');
    // Three pieces make two gaps and default places of 0, 0.5 and 1. At least one gap is counted,
    // so that a single piece gets place 0 and not 0 / 0.
    const auto gaps = static_cast<float>(std::max<size_t>(pieces.size() - 1, 1));
    for (const std::string_view piece : pieces) {
        ColorRamp::Stop stop{.place = static_cast<float>(ramp.stops.size()) / gaps};
        ParsePlaced(piece, stop.place, stop.color);
        // Equal places are allowed and make a hard edge between two colours.
        if (!ramp.stops.empty() && stop.place < ramp.stops.back().place) {
            throw Error("the colours of \"{}\" are out of order", text);
        }
        ramp.stops.push_back(stop);
    }
}

void ParseValue(std::string_view text, Bursts& bursts) {
    bursts.list.clear();
    if (Trim(text).empty()) return;
    for (const std::string_view piece : Split(text, ',')) {
        Bursts::Burst& burst = bursts.list.emplace_back();
        ParsePlaced(piece, burst.time, burst.count);
    }
}
