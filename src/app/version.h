// The game's version, as the title shows it and as the server's minimum versions are compared with.
#pragma once

inline constexpr const char* kAppVersion = "1.0.0";
