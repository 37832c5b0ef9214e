/*
 * Keeps one table of settings, which the defaults fill and overrides may only change. Both go
 * through the same line parser, but the constructor creates entries and fixes their kinds, while
 * `Assign` insists on an existing key and checks the new value against its kind. Typed reads check
 * the form again and then parse the stored text. Each entry remembers where its value came from,
 * for error messages and for relative paths.
 */
#include "engine/core/settings.h"

#include <set>
#include <vector>

#include "engine/core/error.h"
#include "engine/core/files.h"
#include "engine/core/strings.h"
#include "engine/core/value_text.h"

namespace {

constexpr std::string_view kDefaults =
#include "default_settings.inc"
    ;

// `value` points into the text that was parsed, so that text must outlive the list.
struct Assignment {
    std::string key;
    std::string_view value;
    bool isQuoted;
    std::string origin;
};

// Lines are never echoed in a message: they may hold keys and passwords.
std::vector<Assignment> ReadAssignments(std::string_view text, std::string_view fileName) {
    std::vector<Assignment> assignments;
    std::set<std::string> seen;
    std::string section;
    int lineNumber = 0;
    for (const std::string_view rawLine : Split(text, '\n')) {
        const std::string origin = fmt::format("{}:{}", fileName, ++lineNumber);
        const std::string_view line = Trim(rawLine);
        if (line.empty() || line.starts_with('#')) continue;
        if (line.starts_with('[') && line.ends_with(']')) {
            // The dot is part of the stored section, so [server] and host join to server.host,
            // while a key before any section stands alone.
            section = std::string(Trim(line.substr(1, line.size() - 2))) + ".";
            continue;
        }

        const size_t equals = line.find('=');
        if (equals == line.npos || equals == 0) throw Error("{}: expected \"key = value\" or \"[section]\"", origin);
        const std::string key = section + std::string(Trim(line.substr(0, equals)));
        // Compared with the section included, so two sections may use the same short key.
        if (!seen.insert(key).second) throw Error("{}: \"{}\" is set twice", origin, key);

        const std::string_view value = Trim(line.substr(equals + 1));
        const bool isQuoted = value.starts_with('"');
        // The size check catches a lone quote, which both starts and ends the value.
        if (isQuoted && (value.size() < 2 || !value.ends_with('"'))) throw Error("{}: missing closing quote", origin);
        assignments.push_back({key, isQuoted ? value.substr(1, value.size() - 2) : value, isQuoted, origin});
    }
    return assignments;
}

}  // namespace

Settings::Settings() : Settings(kDefaults, "content/settings.ini") {}

Settings::Settings(std::string_view defaults, std::string_view fileName) {
    // Quotes make a default text even if it looks like a number or a flag.
    for (const auto& [key, value, isQuoted, origin] : ReadAssignments(defaults, fileName))
        entries[key] = {isQuoted ? Kind::Text : KindOf(value), std::string(value), origin};
}

// The whole text is parsed before the first assignment, so a malformed line changes nothing.
void Settings::Override(std::string_view text, std::string_view fileName) {
    for (const Assignment& line : ReadAssignments(text, fileName)) Assign(line.key, line.value, line.origin);
}

void Settings::OverrideFromFile(const std::string& path) { Override(ReadFile(path), path); }

void Settings::Set(std::string_view key, std::string_view value) { Assign(key, value, "settings"); }

const std::string& Settings::Text(std::string_view key) const { return Find(key).value; }

bool Settings::Flag(std::string_view key) const {
    Require(key, Kind::Flag);
    return Text(key) == "true";
}

int Settings::Integer(std::string_view key) const {
    Require(key, Kind::Integer);
    return Parse<int>(Text(key));
}

double Settings::Number(std::string_view key) const {
    Require(key, Kind::Number);
    return Parse<double>(Text(key));
}

std::string Settings::Path(std::string_view key) const {
    const Entry& entry = Find(key);
    const size_t folderEnd = entry.origin.rfind('/');
    // "logs" given in /etc/app/site.ini:12 becomes /etc/app/logs. A value from `Set` has an origin
    // without a slash and is returned as it stands.
    if (entry.value.empty() || entry.value.starts_with('/') || folderEnd == std::string::npos) return entry.value;
    return entry.origin.substr(0, folderEnd + 1) + entry.value;
}

void Settings::Reject(std::string_view key, std::string_view expected) const {
    throw Error("{}: \"{}\" must be {}", Find(key).origin, key, expected);
}

Settings::Kind Settings::KindOf(std::string_view value) {
    if (value == "true" || value == "false") return Kind::Flag;
    // Tried before the decimal form, which a whole number would also fit.
    if (TryParse<int>(value)) return Kind::Integer;
    return TryParse<double>(value) ? Kind::Number : Kind::Text;
}

const Settings::Entry& Settings::Find(std::string_view key) const {
    const auto entry = entries.find(key);
    if (entry == entries.end()) throw Error("there is no setting \"{}\"", key);
    return entry->second;
}

// Judges the present value's form, not the declared kind. Text accepts anything, and a whole
// number also passes as a decimal one.
void Settings::Require(std::string_view key, Kind kind) const {
    const Kind given = KindOf(Text(key));
    if (kind == Kind::Flag && given != Kind::Flag) Reject(key, "true or false");
    if (kind == Kind::Integer && given != Kind::Integer) Reject(key, "a whole number");
    if (kind == Kind::Number && given != Kind::Number && given != Kind::Integer) Reject(key, "a number");
}

void Settings::Assign(std::string_view key, std::string_view value, const std::string& origin) {
    const auto entry = entries.find(key);
    if (entry == entries.end()) throw Error("{}: there is no setting \"{}\"", origin, key);
    entry->second.value = value;
    // Set before the check, so that a rejection names the place of the new value.
    entry->second.origin = origin;
    Require(key, entry->second.kind);
}
