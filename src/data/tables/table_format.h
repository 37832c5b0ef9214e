// The text form of the data tables, inside their cipher:
//
//     Name@header@header@row@row...EEEE
//
// A row's columns are separated by "|". The two headers and the last four characters are never read.
#pragma once

#include <string>
#include <string_view>

#include "data/tables/game_tables.h"

// No value may hold one of these.
inline constexpr std::string_view kTableSeparators = "&@|";

// A number may have a sign and white space around it. Anything else, or one out of range, throws.
int ParseTableInteger(std::string_view text);
float ParseTableFloat(std::string_view text);

// Cuts a deciphered resource down to the table itself, with its line endings normalised. Throws when it holds none.
std::string CutTableText(GameTable table, std::string_view decoded);

// What a resource holds before it is enciphered.
std::string FormatTableText(GameTable table, const AnyTable& rows);
