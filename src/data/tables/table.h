// The rows of one data table, keyed by their position in it.
#pragma once

#include <utility>
#include <vector>

#include "data/tables/game_data.h"

// A table whose row class is not known, as the text format sees it.
class AnyTable {
public:
    virtual ~AnyTable() = default;

    virtual int Count() const = 0;
    virtual void AppendRow(ColumnVisitor& reader) = 0;
    virtual void VisitRow(int position, ColumnVisitor& writer) const = 0;

protected:
    [[noreturn]] static void ThrowMissingRow(GameTable table, int position);
};

template <class Row>
class Table final : public AnyTable {
public:
    Table() = default;
    explicit Table(std::vector<Row> rows) : rows(std::move(rows)) {}

    int Count() const override { return static_cast<int>(rows.size()); }
    bool Has(int position) const { return position >= 0 && position < Count(); }
    const Row* Find(int position) const { return Has(position) ? &rows[position] : nullptr; }

    // Throws when there is no such row.
    const Row& At(int position) const {
        if (!Has(position)) ThrowMissingRow(Row::kTable, position);
        return rows[position];
    }

    // The first row that `matches`, or null.
    template <class Predicate>
    const Row* FindIf(Predicate matches) const {
        for (const Row& row : rows) {
            if (matches(row)) return &row;
        }
        return nullptr;
    }

    auto begin() const { return rows.begin(); }
    auto end() const { return rows.end(); }

    void AppendRow(ColumnVisitor& reader) override { rows.emplace_back().Columns(reader); }
    void VisitRow(int position, ColumnVisitor& writer) const override { Row(At(position)).Columns(writer); }

private:
    std::vector<Row> rows;
};
