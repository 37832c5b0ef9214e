// The base of every table row. A row is a plain record whose `Columns` lists its fields in column order; that one
// list parses the shipped tables and reads their sources in the bake.
#pragma once

#include <string_view>

#include "data/tables/game_table.h"

class ColumnVisitor;
class GameTables;

struct GameData {
    // Parses table texts joined by "&", skipping any that is headed by no table's name. Throws at the first fault.
    static GameTables ParsedData(std::string_view Data);
};

// What a text column holds when it names nothing.
inline constexpr std::string_view kNone = "null";

constexpr bool IsNone(std::string_view name) { return name.empty() || name == kNone; }
