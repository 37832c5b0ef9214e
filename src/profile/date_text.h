// The profile keeps its dates as texts. These turn them back into times and find the day boundaries.
#pragma once

#include <string_view>

#include "engine/core/date_time.h"

// A text that holds no date means never: the earliest time.
inline DateTime FromDateText(std::string_view text) { return DateTime::Parse(text).value_or(DateTime::Earliest()); }

// The midnight that ends the day of `time`.
inline DateTime NextMidnight(DateTime time) { return time.Date().AddDays(1); }
inline DateTime NextMidnight(std::string_view dateText) { return NextMidnight(FromDateText(dateText)); }
