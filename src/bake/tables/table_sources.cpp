/*
 * Fills the tables from their CSV files first and then runs the rules that make the remaining ones
 * from them. Where leads from a row back to the line it was read or made from, for use in error
 * messages.
 */
#include "bake/tables/table_sources.h"

#include "bake/tables/ladder_rules.h"
#include "bake/tables/stage_rules.h"

namespace bake {
namespace {

bool IsMadeByRule(GameTable table) {
    return table == GameTable::StageData || table == GameTable::StageUnitData || table == GameTable::PvpDummyTeamData;
}

}  // namespace

TableSources::TableSources(const Path& folder) : folder(folder) {
    for (const GameTable table : MembersOf<GameTable>()) {
        if (IsMadeByRule(table)) continue;
        std::unique_ptr<AnyTable> rows = GameTables::NewTable(table);
        lines[ToInt(table)] = ReadCsv(FileOf(table), [&](ColumnVisitor& reader) { rows->AppendRow(reader); });
        tables.Set(table, std::move(rows));
    }
    // The order matters: the stages need the count of units, and the ladder borrows its teams from
    // the finished stages.
    MakeStages(*this);
    MakeLadderTeams(*this);
}

SourceLine TableSources::Where(GameTable table, int position) const {
    const std::vector<SourceLine>& rowLines = lines[ToInt(table)];
    if (position >= 0 && position < std::ssize(rowLines)) return rowLines[position];
    // For a made table the first row's file is a rule file, as it has no CSV of its own.
    return {rowLines.empty() ? FileOf(table).string() : rowLines.front().file, 1};
}

Path TableSources::FileOf(GameTable table) const { return folder / fmt::format("{}.csv", NameOf(table)); }

}  // namespace bake
