// The formulas that art writes as ${...}: arithmetic and comparisons on named values, colour mixing and
// repeatable random choices. Every value is text; it is read as a number or a colour where one is needed.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace bake {

// Named values, falling back on those of the scope around it.
struct Scope {
    const Scope* outer = nullptr;
    std::map<std::string, std::string, std::less<>> values;
};

// The same seed gives the same picture on every machine.
class Dice {
public:
    explicit Dice(std::string_view seed = "");

    // From 0 up to, but not including, 1.
    double Roll();

private:
    uint64_t state = 0;
};

// Replaces every ${formula} in `text` by its value. Throws an Error on a bad formula.
std::string Substitute(std::string_view text, const Scope& scope, Dice& dice);

double ToNumber(std::string_view text);

}  // namespace bake
