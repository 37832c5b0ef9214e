// The vocabulary of the table checks. Every failed demand becomes a problem that names the table, the row and the
// line of its source.
#pragma once

#include "bake/pipeline/plan.h"
#include "bake/tables/table_sources.h"

namespace bake {

class Checker {
public:
    Checker(const TableSources& sources, Problems& problems) : sources(sources), problems(problems) {}

    template <class Row>
    const Table<Row>& Rows() const {
        return sources.Get<Row>();
    }

    // Each demand answers whether it was met.
    template <class Row>
    bool That(const Row& row, bool holds, std::string_view demand) {
        return Demand(Row::kTable, row.idx, holds, demand);
    }

    template <class Row>
    bool ThatTable(bool holds, std::string_view demand) {
        return Demand(Row::kTable, kWholeTable, holds, demand);
    }

    template <class Row>
    bool RowCount(int count) {
        return ThatTable<Row>(Rows<Row>().Count() == count, fmt::format("needs exactly {} rows", count));
    }

    // Exactly one row `matches`; `key` says in words what was looked for.
    template <class Row, class Predicate>
    bool OneRow(std::string_view key, Predicate matches) {
        const int count = CountOf<Row>(matches);
        return ThatTable<Row>(count == 1, fmt::format("needs one row for {} and has {}", key, count));
    }

    template <class Row, class Predicate>
    bool SomeRow(std::string_view key, Predicate matches) {
        return ThatTable<Row>(CountOf<Row>(matches) > 0, fmt::format("has no row for {}", key));
    }

    template <class Row, class Predicate>
    int CountOf(Predicate matches) const {
        int count = 0;
        for (const Row& row : Rows<Row>()) count += matches(row) ? 1 : 0;
        return count;
    }

    // The row of `Target` at `position`, or null.
    template <class Target, class Row>
    const Target* Reference(const Row& row, int position) {
        const Target* target = Rows<Target>().Find(position);
        That(row, target, fmt::format("{} has no row {}", NameOf(Target::kTable), position));
        return target;
    }

    template <class Row>
    bool GoldOrGems(const Row& row, eMoneyType type, int amount) {
        return That(row, (type == eMoneyType::GOLD || type == eMoneyType::GEM) && amount > 0,
                    "needs an amount of gold or gems above 0");
    }

    // Goods that the profile can credit: kinds 0 to 7 in an amount above 0, whose sub kind names a draw pool, a
    // costume or a unit where the kind needs one.
    template <class Row>
    bool Grantable(const Row& row, eMoneyType type, int sub, int amount) {
        const std::string fault = GoodsFault(type, sub, amount);
        return That(row, fault.empty(), fault);
    }

    struct Range {
        int position;
        int min;
        int max;
    };
    // The ranges, in their order, cover `from` to at least `to` without a gap or an overlap.
    void Covers(GameTable table, std::string_view what, const std::vector<Range>& ranges, int from, int to);

private:
    static constexpr int kWholeTable = -1;

    bool Demand(GameTable table, int position, bool holds, std::string_view demand);
    // Empty when the goods can be granted.
    std::string GoodsFault(eMoneyType type, int sub, int amount) const;

    const TableSources& sources;
    Problems& problems;
};

}  // namespace bake
