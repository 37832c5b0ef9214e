/*
 * Holds the parts of the checker that don't depend on a row type. The templates of the header work
 * out a condition and its wording, and all of them end in Demand, which records a failure as a
 * problem and lets the checks go on.
 */
#include "bake/tables/checks/checker.h"

namespace bake {

// `next` is the first value not yet covered. From 0 with the ranges 0-9 and 12-20 it is 10 at the
// second, which reports a gap at 10 to 11; a second range from 8 would overlap at 8.
void Checker::Covers(GameTable table, std::string_view what, const std::vector<Range>& ranges, int from, int to) {
    int next = from;
    for (const Range& range : ranges) {
        const bool isFirst = &range == &ranges.front();
        Demand(table, range.position, range.min <= range.max, "its range is empty");
        Demand(table, range.position, range.min <= next,
               fmt::format("leaves a gap at {} {} to {}", what, next, range.min - 1));
        // The first range may begin below `from`, since nothing lies before it to overlap.
        Demand(table, range.position, isFirst || range.min >= next, fmt::format("overlaps at {} {}", what, range.min));
        next = range.max + 1;
    }
    // Without ranges `next` is still `from`, so the whole span is reported as a gap, against the
    // table and not a row.
    Demand(table, ranges.empty() ? kWholeTable : ranges.back().position, next > to,
           fmt::format("leaves a gap at {} {} to {}", what, next, to));
}

std::string Checker::GoodsFault(eMoneyType type, int sub, int amount) const {
    if (ToInt(type) < 0 || type > eMoneyType::ADSSHOP_RANDOM) return fmt::format("cannot grant {}", NameOf(type));
    if (amount <= 0) return fmt::format("grants {} {}", amount, NameOf(type));
    const auto names = [&](bool exists, std::string_view what) {
        return exists ? std::string() : fmt::format("{} {} names no {}", NameOf(type), sub, what);
    };
    // Only these kinds use `sub` as a reference; for the others it isn't looked at. Pieces of a
    // unit name the unit itself.
    switch (type) {
        case eMoneyType::TICKET: return names(sub >= 0 && sub < ToInt(eGachaType::Max), "draw pool");
        case eMoneyType::COSTUME: return names(Rows<CostumeData>().Has(sub), "costume");
        case eMoneyType::UNIT_PIECE:
        case eMoneyType::UNIT: return names(Rows<UnitData>().Has(sub), "unit");
        default: return {};
    }
}

bool Checker::Demand(GameTable table, int position, bool holds, std::string_view demand) {
    if (holds) return true;
    const std::string row = position == kWholeTable ? "" : fmt::format(" row {}", position);
    problems.Add(sources.Where(table, position), "{}{}: {}", NameOf(table), row, demand);
    return false;
}

}  // namespace bake
