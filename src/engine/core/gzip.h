// Packs bytes into a standard gzip stream and unpacks them again.
#pragma once

#include <optional>
#include <string>
#include <string_view>

std::string Gzip(std::string_view bytes);

// Nothing for a stream that is damaged or cut short.
std::optional<std::string> Gunzip(std::string_view packed);
