/*
 * Evaluates the formulas inside ${...} and puts their results into the surrounding text.
 * Substitute cuts out each formula and hands it to a new Formula, whose methods call one another
 * from Comparison down to Operand, each consuming text from the front of `rest`. Values travel
 * between them as strings and become numbers or colours only where an operator or function needs
 * that. The formulas of one text share the scope, which is only read, and the dice, which move on
 * with each roll, so evaluation order decides which roll a formula gets.
 */
#include "bake/art/expression.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/core/error.h"
#include "engine/core/strings.h"

namespace bake {
namespace {

using Arguments = std::vector<std::string>;

std::string ToText(double number) {
    // Division or remainder by zero ends here, as infinity and NaN must not get into the text.
    if (!std::isfinite(number)) throw Error("the result is not a number");
    constexpr double kPrecision = 1e5;
    // Rounds to five decimals, so 0.1 + 0.2 gives 0.3 without a tail of digits. Adding 0.0 turns a
    // negative zero, which would print as "-0", into a plain one.
    return fmt::format("{}", std::round(number * kPrecision) / kPrecision + 0.0);
}

unsigned ToColor(std::string_view text) {
    unsigned rgb = 0;
    const char* end = text.data() + text.size();
    // Parsing must stop at the very end, so one bad digit anywhere fails.
    if (text.size() != 7 || text[0] != '#' || std::from_chars(text.data() + 1, end, rgb, 16).ptr != end) {
        throw Error("\"{}\" is not a colour of the form #RRGGBB", text);
    }
    return rgb;
}

std::string Mix(unsigned from, unsigned to, double share) {
    std::string color = "#";
    for (const int shift : {16, 8, 0}) {
        // Half way from #000000 to #FF8000 the channels are 127.5, 64 and 0, which gives #804000.
        // The clamped share keeps each channel within two hex digits.
        const double channel = std::lerp((from >> shift) & 0xFF, (to >> shift) & 0xFF, std::clamp(share, 0.0, 1.0));
        color += fmt::format("{:02X}", std::lround(channel));
    }
    return color;
}

// Recursive descent, from the loosest operator to the tightest.
class Formula {
public:
    Formula(std::string_view text, const Scope& scope, Dice& dice) : rest(text), scope(scope), dice(dice) {}

    std::string Evaluate() {
        std::string value = Comparison();
        if (!Trim(rest).empty()) throw Error("unexpected \"{}\"", Trim(rest));
        return value;
    }

private:
    std::string Comparison() {
        const std::string left = Sum();
        // Equality compares text, so words and colours work too, but the literals 1.0 and 1
        // differ. True becomes "1" and false "0".
        if (Take("==")) return ToText(left == Sum());
        if (Take("!=")) return ToText(left != Sum());
        if (Take(">")) return ToText(ToNumber(left) > ToNumber(Sum()));
        return left;
    }

    // Looping, rather than recursing on the right, groups operators from the left: 10 - 4 - 3 is
    // 3, not 9.
    std::string Sum() {
        std::string value = Product();
        while (true) {
            if (Take("+")) {
                value = ToText(ToNumber(value) + ToNumber(Product()));
            } else if (Take("-")) {
                value = ToText(ToNumber(value) - ToNumber(Product()));
            } else {
                return value;
            }
        }
    }

    std::string Product() {
        std::string value = Operand();
        while (true) {
            if (Take("*")) {
                value = ToText(ToNumber(value) * ToNumber(Operand()));
            } else if (Take("/")) {
                value = ToText(ToNumber(value) / ToNumber(Operand()));
            } else if (Take("%")) {
                value = ToText(std::fmod(ToNumber(value), ToNumber(Operand())));
            } else {
                return value;
            }
        }
    }

    std::string Operand() {
        if (Take("-")) return ToText(-ToNumber(Operand()));
        if (Take("(")) {
            std::string value = Comparison();
            Expect(")");
            return value;
        }
        // Take drops the spaces before the quote, while those after it belong to the text.
        if (Take("'")) {
            std::string text = TakeWhile([](unsigned char c) { return c != '\''; });
            Expect("'");
            return text;
        }
        std::string word =
            TakeWhile([](unsigned char c) { return std::isalnum(c) || c == '_' || c == '.' || c == '#'; });
        if (word.empty()) throw Error("a value is missing");
        // A word that does not begin with a letter is a literal, such as 2.5 or #FF8000. It is
        // returned unchecked, and ToNumber or ToColor rejects a bad one on use.
        if (!std::isalpha(static_cast<unsigned char>(word[0]))) return word;
        return Take("(") ? Call(word, ArgumentList()) : Variable(word);
    }

    Arguments ArgumentList() {
        Arguments arguments;
        do {
            arguments.push_back(Comparison());
        } while (Take(","));
        Expect(")");
        return arguments;
    }

    std::string Call(std::string_view name, const Arguments& arguments) {
        // Name and count must both match, so a known function with the wrong number of arguments
        // falls through to the error at the end.
        const auto is = [&](std::string_view function, size_t count) {
            return name == function && arguments.size() == count;
        };
        const auto number = [&](size_t index) { return ToNumber(arguments[index]); };
        constexpr double kDegree = std::numbers::pi / 180;

        if (is("mix", 3)) return Mix(ToColor(arguments[0]), ToColor(arguments[1]), number(2));
        // Both branches are already evaluated here, so an error in either one throws, and a random
        // or pick in either one uses up a roll.
        if (is("if", 3)) return arguments[number(0) != 0 ? 1 : 2];
        if (is("random", 2)) return ToText(std::lerp(number(0), number(1), dice.Roll()));
        if (is("pick", 1)) return Pick(arguments[0]);
        if (is("min", 2)) return ToText(std::min(number(0), number(1)));
        if (is("max", 2)) return ToText(std::max(number(0), number(1)));
        if (is("abs", 1)) return ToText(std::abs(number(0)));
        if (is("floor", 1)) return ToText(std::floor(number(0)));
        if (is("sin", 1)) return ToText(std::sin(number(0) * kDegree));
        if (is("cos", 1)) return ToText(std::cos(number(0) * kDegree));
        throw Error("there is no function {} of {} arguments", name, arguments.size());
    }

    std::string Pick(std::string_view list) {
        const std::vector<std::string_view> choices = Words(list);
        if (choices.empty()) throw Error("there is nothing to pick from");
        // Roll stays below 1, so the index stays below the count: with 3 choices, 0.7 gives 2.1
        // and picks the last.
        return std::string(choices[static_cast<size_t>(dice.Roll() * static_cast<double>(choices.size()))]);
    }

    std::string Variable(std::string_view name) const {
        // The innermost scope is searched first, so a name there hides the same name further out.
        for (const Scope* level = &scope; level; level = level->outer) {
            if (const auto found = level->values.find(name); found != level->values.end()) return found->second;
        }
        throw Error("unknown name \"{}\"", name);
    }

    // Skips spaces even when the token does not follow, which lets TakeWhile in Operand start on
    // the word itself.
    bool Take(std::string_view token) {
        while (rest.starts_with(' ')) rest.remove_prefix(1);
        if (!rest.starts_with(token)) return false;
        rest.remove_prefix(token.size());
        return true;
    }

    void Expect(std::string_view token) {
        if (!Take(token)) throw Error("\"{}\" is missing", token);
    }

    std::string TakeWhile(bool (*belongs)(unsigned char)) {
        std::string taken(rest.begin(), std::find_if_not(rest.begin(), rest.end(), belongs));
        rest.remove_prefix(taken.size());
        return taken;
    }

    // The part not yet read. It is a view of the caller's text, which must outlive the Formula.
    std::string_view rest;
    const Scope& scope;
    Dice& dice;
};

}  // namespace

Dice::Dice(std::string_view seed) {
    // The order of characters counts: "ab" gives 97 * 131 + 98 = 12805, and "ba" gives 12935.
    // Overflow wraps, as the state is unsigned.
    for (const unsigned char c : seed) state = state * 131 + c;
}

// SplitMix64: the standard library's distributions differ between implementations.
double Dice::Roll() {
    uint64_t bits = state += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    // Keeps the top 53 bits, as many as a double holds exactly, so the largest result is just
    // below 1.
    return static_cast<double>((bits ^ (bits >> 31)) >> 11) * 0x1p-53;
}

std::string Substitute(std::string_view text, const Scope& scope, Dice& dice) {
    std::string result;
    for (size_t open = text.find("${"); open != std::string_view::npos; open = text.find("${")) {
        // The first closing brace ends the formula, even one inside quotes.
        const size_t close = text.find('}', open);
        if (close == std::string_view::npos) throw Error("\"${{\" is never closed");
        result += text.substr(0, open);
        result += Formula(text.substr(open + 2, close - open - 2), scope, dice).Evaluate();
        // Cutting the text past the brace means that a result is never scanned for formulas of its
        // own.
        text.remove_prefix(close + 1);
    }
    return result += text;
}

double ToNumber(std::string_view text) {
    double number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, failure] = std::from_chars(text.data(), end, number);
    // The whole text must be used up, so "12px", an empty string and a leading space all fail.
    if (failure != std::errc{} || stop != end) throw Error("\"{}\" is not a number", text);
    return number;
}

}  // namespace bake
