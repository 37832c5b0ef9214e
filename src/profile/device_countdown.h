// Short waits that run on the device's own clock, from a date text kept in the profile.
#pragma once

#include <string>
#include <string_view>

// The device's local time, as the profile stores it.
std::string DeviceDateText();

// `seconds` less the whole seconds that have passed since that date, but never below 0.
int SecondsLeft(std::string_view sinceDateText, int seconds);

// Such as "09:05". The minutes do not stop at 59.
std::string CountdownText(int seconds);
