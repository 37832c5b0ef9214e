/*
 * Converts data tables between text and typed rows. Loading cuts each deciphered resource down
 * with CutTableText, then ParsedData splits the joined tables at "&", and LoadData hands each row
 * to a RowReader. Writing goes the other way through RowWriter and FormatTableText. Both
 * directions run the row class's own Columns, so they cannot disagree on the order of columns.
 */
#include "data/tables/table_format.h"

#include <algorithm>
#include <charconv>

#include "data/tables/column_visitor.h"
#include "engine/core/error.h"
#include "engine/core/strings.h"

namespace {

// The name and the two headers.
constexpr size_t kLeadingItems = 3;
// Written in full, but only its length counts when a table is cut. Changing the length would cut
// existing resources in the wrong place.
constexpr std::string_view kEnding = "@END";

// What may stand around a number, line breaks included.
constexpr std::string_view kNumberSpace = " \t\n\v\f\r";

// std::from_chars accepts neither leading white space nor a plus sign, so both are removed first:
// " +12\r" becomes "12". "+-5" keeps its plus and is refused.
template <class Number>
Number ParseNumber(std::string_view text, std::string_view kind) {
    std::string_view digits = text;
    digits.remove_prefix(std::min(digits.find_first_not_of(kNumberSpace), digits.size()));
    // When nothing but space was there, npos + 1 wraps to 0 and the view ends up empty, which
    // from_chars then refuses.
    digits.remove_suffix(digits.size() - std::min(digits.find_last_not_of(kNumberSpace) + 1, digits.size()));
    if (digits.starts_with('+') && !digits.starts_with("+-")) digits.remove_prefix(1);

    Number number{};
    const char* const end = digits.data() + digits.size();
    const auto [stop, failure] = std::from_chars(digits.data(), end, number);
    if (failure == std::errc::result_out_of_range) throw Error("\"{}\" is out of range", text);
    // The check on `stop` refuses trailing characters: "12x" parses as 12 but stops before the
    // end.
    if (failure != std::errc() || stop != end) throw Error("\"{}\" is not {}", text, kind);
    return number;
}

// The cells are views into the row's text, which must outlive the reader.
class RowReader final : public ColumnVisitor {
public:
    explicit RowReader(std::string_view item) : cells(Split(item, '|')) {}

private:
    void Integer(std::string_view name, int& value) override { value = ParseTableInteger(Next(name)); }
    void Float(std::string_view name, float& value) override { value = ParseTableFloat(Next(name)); }
    void Text(std::string_view name, std::string& value) override { value = Next(name); }

    std::string_view Next(std::string_view name) {
        if (position == cells.size()) throw Error("the row ends before its column {}", name);
        return cells[position++];
    }

    std::vector<std::string_view> cells;
    size_t position = 0;
};

class RowWriter final : public ColumnVisitor {
public:
    std::string item;

private:
    void Integer(std::string_view, int& value) override { Append(std::to_string(value)); }
    // fmt writes the shortest text that reads back as the same float.
    void Float(std::string_view, float& value) override { Append(fmt::format("{}", value)); }
    void Text(std::string_view, std::string& value) override { Append(value); }

    void Append(std::string_view cell) {
        // `item` is empty only before the first cell, because even an empty cell leaves its
        // separator. Cells 7, "" and 3 give "@7||3".
        item += item.empty() ? '@' : '|';
        item += cell;
    }
};

// Exactly three items make an empty table. Row numbers in errors count from 0 after the headers.
std::unique_ptr<AnyTable> LoadData(GameTable table, std::string_view text) {
    const std::vector<std::string_view> items = Split(text, '@');
    if (items.size() < kLeadingItems) throw Error("{} lacks its two headers", NameOf(table));

    std::unique_ptr<AnyTable> rows = GameTables::NewTable(table);
    for (size_t i = kLeadingItems; i < items.size(); ++i) {
        try {
            RowReader reader(items[i]);
            rows->AppendRow(reader);
        } catch (const Error& error) {
            throw Error("{} row {}: {}", NameOf(table), i - kLeadingItems, error.what());
        }
    }
    return rows;
}

}  // namespace

int ParseTableInteger(std::string_view text) { return ParseNumber<int>(text, "an integer"); }

float ParseTableFloat(std::string_view text) { return ParseNumber<float>(text, "a number"); }

std::string CutTableText(GameTable table, std::string_view decoded) {
    const bool hasCarriageReturns = decoded.find('\r') != std::string_view::npos;
    // Text that already has a carriage return stays as it is, since replacing its "\n" would
    // double the "\r".
    const std::string text = hasCarriageReturns ? std::string(decoded) : ReplaceAll(decoded, "\n", "\r\n");

    const size_t start = text.find(fmt::format("{}@", NameOf(table)));
    if (start == std::string::npos) throw Error("the resource of {} holds no such table", NameOf(table));
    return text.substr(start, text.size() - start - kEnding.size());
}

// An empty table gives "Name@rows@0@END", which loads as three items and no rows once the ending
// is cut.
std::string FormatTableText(GameTable table, const AnyTable& rows) {
    std::string text = fmt::format("{}@rows@{}", NameOf(table), rows.Count());
    for (int position = 0; position < rows.Count(); ++position) {
        RowWriter writer;
        rows.VisitRow(position, writer);
        text += writer.item;
    }
    return text.append(kEnding);
}

// Each part must already have lost its ending, or "END" would be read as a row and fail at idx. A
// part with an unknown name is skipped, but a known table that occurs twice throws.
GameTables GameData::ParsedData(std::string_view Data) {
    GameTables tables;
    for (const std::string_view part : Split(Data, '&')) {
        const GameTable table = EnumNamed<GameTable>(part.substr(0, part.find('@'))).value_or(GameTable::Max);
        if (table == GameTable::Max) continue;
        if (tables.Find(table)) throw Error("{} occurs twice", NameOf(table));
        tables.Set(table, LoadData(table, part));
    }
    return tables;
}
