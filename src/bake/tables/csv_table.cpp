/*
 * Reads a CSV file and hands each row to a callback as a visitor that fills it. The first line
 * that is neither blank nor a comment becomes the header; the cells of each later line are paired
 * with it by name, the Repeat count is taken out, and one CellReader is made for each row that the
 * line stands for. The reader removes cells as the row asks for them, so whatever remains after
 * the callback is an unknown column. Errors on a data line are thrown again with its file and
 * line.
 */
#include "bake/tables/csv_table.h"

#include <cmath>
#include <map>

#include "data/tables/table_format.h"
#include "engine/core/strings.h"

namespace bake {
namespace {

constexpr std::string_view kRepeatColumn = "Repeat";
constexpr std::string_view kPositionColumn = "idx";
constexpr std::string_view kRamp = "..";

// The cells of a line by column name.
using Cells = std::map<std::string_view, std::string_view>;

// Removes the cell from the line, so that what is left at the end belongs to no column.
std::string_view Take(Cells& cells, std::string_view name) {
    // A column that is left out and an empty cell both give an empty view, which is why both keep
    // the row's default.
    const auto cell = cells.extract(name);
    return cell ? cell.mapped() : std::string_view();
}

// Reads one of the rows that a line stands for.
class CellReader final : public ColumnVisitor {
public:
    // Takes its own copy of the cells, since reading uses them up and each repeated row needs the
    // full set.
    CellReader(Cells cells, int position, int step, int steps)
        : cells(std::move(cells)), position(position), step(step), steps(steps) {}

    void RefuseUnknownColumns() const {
        if (!cells.empty()) throw Error("this table has no column {}", cells.begin()->first);
    }

private:
    void Integer(std::string_view name, int& value) override {
        if (name == kPositionColumn) value = position;
        // The position is already set, so the idx column may be left out; if it is given, it must
        // agree. Steps of a ramp round to the nearest integer, halves away from zero: "1..4" over
        // 3 rows gives 1, 3, 4.
        if (const auto number = Number(name, ParseTableInteger)) value = static_cast<int>(std::lround(*number));
        if (name == kPositionColumn && value != position) throw Error("idx is {} in row {}", value, position);
    }

    void Float(std::string_view name, float& value) override {
        // Rounding keeps the steps of a ramp short to read.
        constexpr double kPrecision = 1e4;
        const auto number = Number(name, ParseTableFloat);
        // On a line with Repeat above 1, "0..1" over 4 rows gives 0, 0.3333, 0.6667, 1. Other
        // lines keep the number as it was parsed.
        if (number) value = static_cast<float>(steps > 1 ? std::round(*number * kPrecision) / kPrecision : *number);
    }

    // Does not go through Number, so ".." in a text is kept as written and is no ramp.
    void Text(std::string_view name, std::string& value) override {
        const std::string_view cell = Take(cells, name);
        if (cell.find_first_of(kTableSeparators) != std::string_view::npos) {
            throw Error("{} holds one of the separators {}", name, kTableSeparators);
        }
        if (!cell.empty()) value = cell;
    }

    void Member(std::string_view name, int& value, const EnumTable& members, bool /*isStoredByName*/) override {
        const auto number = Number(name, [&](std::string_view text) {
            const std::optional<int> member = members.Find(text);
            if (member) return *member;
            // A member may also be given as a number, but of digits only, so a sign is refused.
            if (text.find_first_not_of("0123456789") == std::string_view::npos) return ParseTableInteger(text);
            throw Error("{} has no member {}", members.Name(), text);
        });
        if (number) value = static_cast<int>(std::lround(*number));
        // Tests the final value, so it also covers a default kept by an empty cell and the numbers
        // that a ramp passes through between two members.
        if (!members.Find(members.NameOf(value))) throw Error("{}: {} has no member {}", name, members.Name(), value);
    }

    template <class Parse>
    std::optional<double> Number(std::string_view name, Parse parse) try {
        const std::string_view cell = Take(cells, name);
        if (cell.empty()) return std::nullopt;
        const size_t dots = cell.find(kRamp);
        if (dots == std::string_view::npos) return parse(cell);

        // Without this, the division below would be by zero.
        if (steps == 1) throw Error("\"{}\" needs a Repeat count", cell);
        const double from = parse(cell.substr(0, dots));
        const double to = parse(cell.substr(dots + kRamp.size()));
        // Both ends are reached: "10..40" over 4 rows gives 10, 20, 30, 40.
        return from + (to - from) * step / (steps - 1);
    } catch (const Error& error) {
        throw Error("{}: {}", name, error.what());
    }

    Cells cells;
    int position;
    int step;
    int steps;
};

Cells NameCells(const std::vector<std::string_view>& header, const std::vector<std::string_view>& values) {
    if (values.size() != header.size()) throw Error("{} cells for {} columns", values.size(), header.size());
    Cells cells;
    for (size_t i = 0; i < header.size(); ++i) {
        // Names are trimmed first, so two headers that differ only in outer spaces clash. Without
        // the test, the second column would be dropped unnoticed.
        if (!cells.emplace(Trim(header[i]), Trim(values[i])).second) throw Error("two columns are named {}", header[i]);
    }
    return cells;
}

int TakeRepeatCount(Cells& cells) {
    // Taking the cell out also keeps Repeat from being refused later as an unknown column.
    const std::string_view cell = Take(cells, kRepeatColumn);
    const int count = cell.empty() ? 1 : ParseTableInteger(cell);
    if (count < 1) throw Error("Repeat must be 1 or more");
    return count;
}

}  // namespace

std::vector<SourceLine> ReadCsv(const Path& file, const std::function<void(ColumnVisitor&)>& readRow) {
    // The header and the cells are views into this text, so it must live until the last row is
    // read.
    const std::string text = ReadFile(file);
    std::vector<std::string_view> header;
    std::vector<SourceLine> rowLines;
    SourceLine where{file, 0};
    for (const std::string_view line : Split(text, '\n')) {
        // Counted before any line is skipped, so that messages give the true line of the file.
        ++where.line;
        if (Trim(line).empty() || line.starts_with('#')) continue;
        if (header.empty()) {
            header = Split(line, ',');
            continue;
        }
        try {
            Cells cells = NameCells(header, Split(line, ','));
            const int count = TakeRepeatCount(cells);
            for (int step = 0; step < count; ++step) {
                // The position is the number of rows finished so far, so the line must be added
                // after each row, repeated ones included.
                CellReader reader(cells, static_cast<int>(rowLines.size()), step, count);
                readRow(reader);
                reader.RefuseUnknownColumns();
                rowLines.push_back(where);
            }
        } catch (const Error& error) {
            throw ContentError(where, "{}", error.what());
        }
    }
    return rowLines;
}

}  // namespace bake
