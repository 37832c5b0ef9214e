// What an installation may configure: hosts, keys, switches. The defaults (content/settings.ini) declare every
// key, and each default's form fixes the key's kind: true or false, a whole number, a decimal number, or text.
// A file of overrides may only give declared keys values of their kind.
//
//     # A comment
//     [server]
//     host = "example.org"        read as Text("server.host"); the quotes are optional
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

class Settings {
public:
    // The defaults that were compiled in from content/settings.ini.
    Settings();
    // Other defaults. Here and below, a fault throws an Error that names the file and the line.
    Settings(std::string_view defaults, std::string_view fileName);

    void Override(std::string_view text, std::string_view fileName);
    void OverrideFromFile(const std::string& path);
    void Set(std::string_view key, std::string_view value);

    // These throw for a key that is not declared, or not of that kind. Any value can be read as text.
    const std::string& Text(std::string_view key) const;
    bool Flag(std::string_view key) const;
    int Integer(std::string_view key) const;
    double Number(std::string_view key) const;
    // A text that names a file or folder. A relative one counts from the file that gave it.
    std::string Path(std::string_view key) const;

    // For a value that its reader finds wrong: throws, naming where it was given.
    [[noreturn]] void Reject(std::string_view key, std::string_view expected) const;

private:
    enum class Kind { Text, Flag, Integer, Number };
    struct Entry {
        Kind kind = Kind::Text;
        std::string value;
        std::string origin;
    };

    static Kind KindOf(std::string_view value);
    const Entry& Find(std::string_view key) const;
    void Require(std::string_view key, Kind kind) const;
    void Assign(std::string_view key, std::string_view value, const std::string& origin);

    std::map<std::string, Entry, std::less<>> entries;
};
