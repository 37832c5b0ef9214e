/*
 * Damages one spot of a JSON text. Starting at the root, it picks a member at each level and goes
 * down until a value is replaced, erased, flipped or appended to. Each choice draws on the
 * mutator's own random source, so the order of the draws decides the damage.
 */
#include "support/mutation.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::json;

const Json kNumbers = Json::parse("[-2147483648, -2, -1, 0, 1, 7, 99, 100000, 2147483647]");
const Json kTexts = Json::parse(R"(["", "-1", "{0}<size=9999>", "99999999999", "01/01/0001 00:00:00",
                                    "12/31/9999 23:59:59", "9999-12-31 23:59:59"])");
const Json kAnything = Json::parse(R"([null, true, 1e30, "x", [], {}, [[]], [-1], {"-1": 1}])");

bool HoldsJson(const Json& value) { return value.is_string() && value.get<std::string>().starts_with('{'); }

void MutateValue(Json& value, Mutator& mutator, bool isRoot) {
    Random& random = mutator.random;
    if (!isRoot && random.Range(0, 12) == 0) {
        value = random.Pick(kAnything);
    } else if (value.is_structured() && !value.empty()) {
        // Long members have more inside them to go wrong.
        std::vector<int> weights;
        // The square root flattens the preference: a member of 100 characters weighs 10 and one of
        // 4 weighs 2.
        for (const Json& member : value) weights.push_back(std::sqrt(member.dump().size()));
        const auto member = std::next(value.begin(), random.Weighted(weights));
        random.Range(0, 12) == 0 ? void(value.erase(member)) : MutateValue(*member, mutator, false);
    } else if (HoldsJson(value)) {
        value = mutator.Mutate(value);
    } else if (value.is_boolean()) {
        value = !value.get<bool>();
    } else if (value.is_array()) {
        value.push_back(random.Pick(kNumbers));
    } else {
        value = random.Pick(value.is_number() ? kNumbers : kTexts);
    }
}

}  // namespace

Mutator::Mutator() : random(GTEST_FLAG_GET(random_seed)) {}

std::string Mutator::Mutate(const std::string& text) {
    Json json = Json::parse(text, nullptr, false);
    // With exceptions off, a failed parse gives a discarded value. That is not structured, so it
    // is cut short just like a bare number.
    if (!json.is_structured()) return text.substr(0, random.Range(0, static_cast<int>(text.size())));
    MutateValue(json, *this, true);
    return json.dump();
}
