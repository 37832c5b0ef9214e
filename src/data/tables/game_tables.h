// A set of data tables. Tables never change once they are in it, so copies of a set share them.
#pragma once

#include <array>
#include <memory>

#include "data/tables/table.h"

class GameTables {
public:
    // A table without rows, of the row class that belongs to `table`.
    static std::unique_ptr<AnyTable> NewTable(GameTable table);

    // Empty when the set lacks the table or its rows are of another class.
    template <class Row>
    const Table<Row>& Get(GameTable table = Row::kTable) const {
        static const Table<Row> kEmpty;
        const AnyTable* found = table == Row::kTable ? Find(table) : nullptr;
        return found ? static_cast<const Table<Row>&>(*found) : kEmpty;
    }
    const AnyTable* Find(GameTable table) const { return tables[static_cast<int>(table)].get(); }

    template <class Row>
    void Set(std::vector<Row> rows) {
        Set(Row::kTable, std::make_shared<Table<Row>>(std::move(rows)));
    }
    // `rows` comes from `NewTable(table)`.
    void Set(GameTable table, std::shared_ptr<const AnyTable> rows) {
        tables[static_cast<int>(table)] = std::move(rows);
    }

private:
    std::array<std::shared_ptr<const AnyTable>, kGameTableCount> tables;
};
