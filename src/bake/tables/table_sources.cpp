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
    for (int i = 0; i < kGameTableCount; ++i) {
        const auto table = static_cast<GameTable>(i);
        if (IsMadeByRule(table)) continue;
        std::unique_ptr<AnyTable> rows = GameTables::NewTable(table);
        lines[i] = ReadCsv(FileOf(table), [&](ColumnVisitor& reader) { rows->AppendRow(reader); });
        tables.Set(table, std::move(rows));
    }
    MakeStages(*this);
    MakeLadderTeams(*this);
}

SourceLine TableSources::Where(GameTable table, int position) const {
    const std::vector<SourceLine>& rowLines = lines[static_cast<int>(table)];
    if (position >= 0 && position < std::ssize(rowLines)) return rowLines[position];
    return {rowLines.empty() ? FileOf(table).string() : rowLines.front().file, 1};
}

Path TableSources::FileOf(GameTable table) const { return folder / fmt::format("{}.csv", EnumName(table)); }

}  // namespace bake
