// Small text helpers. Nothing here depends on the locale.
#pragma once

#include <string>
#include <string_view>
#include <vector>

std::string_view Trim(std::string_view text);

// Cuts at every separator and keeps empty pieces. The pieces point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);

// Cuts at runs of white space and drops empty pieces. The pieces point into `text`.
std::vector<std::string_view> Words(std::string_view text);

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
