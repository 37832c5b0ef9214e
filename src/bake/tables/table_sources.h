// All data tables as content/tables describes them, with the line that each row comes from. Most tables have a CSV
// file of their name; the stages, their opponents and the ladder's stand-in teams are made from the files in rules/.
#pragma once

#include "bake/tables/csv_table.h"
#include "data/tables/game_tables.h"
#include "data/tables/rows.h"

namespace bake {

class TableSources {
public:
    // Throws a ContentError for a file that cannot be read as its table.
    explicit TableSources(const Path& folder);

    const GameTables& Tables() const { return tables; }
    template <class Row>
    const Table<Row>& Get() const {
        return tables.Get<Row>();
    }

    // The top of the table's file for a row that does not exist.
    SourceLine Where(GameTable table, int position) const;

    Path RuleFile(std::string_view name) const { return folder / "rules" / name; }

    template <class Row>
    void Set(SourceRows<Row> source) {
        tables.Set(std::move(source.rows));
        lines[static_cast<int>(Row::kTable)] = std::move(source.lines);
    }

private:
    Path FileOf(GameTable table) const;

    Path folder;
    GameTables tables;
    std::array<std::vector<SourceLine>, kGameTableCount> lines;
};

}  // namespace bake
