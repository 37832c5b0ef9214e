// A table's source: a CSV file whose first row names the columns. Cells are trimmed, "#" starts a comment line, and a
// column that is left out or a cell left empty keeps the row's default. Enumerations are written by name.
//
// A line whose "Repeat" cell holds n stands for n rows, over which each cell "from..to" changes in even steps.
#pragma once

#include <functional>

#include "bake/pipeline/files.h"
#include "data/tables/column_visitor.h"

namespace bake {

// Calls `readRow` once per row with the visitor that fills it, and answers the line that each row comes from.
// The column `idx` is always the row's position.
std::vector<SourceLine> ReadCsv(const Path& file, const std::function<void(ColumnVisitor&)>& readRow);

template <class Row>
struct SourceRows {
    std::vector<Row> rows;
    std::vector<SourceLine> lines;
};

template <class Row>
SourceRows<Row> ReadCsv(const Path& file) {
    SourceRows<Row> source;
    source.lines = ReadCsv(file, [&](ColumnVisitor& reader) { source.rows.emplace_back().Columns(reader); });
    return source;
}

}  // namespace bake
