/*
 * Reads a language's lines into a map sorted by key, remembering where each was written.
 * ToResource joins the map into one string, and CompareWith checks it against the English file. A
 * malformed line throws at once, while differences between languages are collected as problems so
 * that one run reports them all.
 */
#include "bake/texts/text_file.h"

#include <set>

#include "engine/core/strings.h"

namespace bake {
namespace {

// Each "{0}" or "{1:N0}" once, in any order: languages may move and repeat them. One left open runs to the end.
std::set<std::string> PlaceholdersOf(std::string_view text) {
    // A doubled brace is an escaped one, not a placeholder: "{{0}}" becomes "0}}", in which no
    // opening brace is left to find.
    const std::string plain = ReplaceAll(text, "{{", "");
    std::set<std::string> placeholders;
    for (size_t open = plain.find('{'); open != std::string::npos; open = plain.find('{', open + 1)) {
        const size_t close = plain.find('}', open);
        placeholders.insert(plain.substr(open, close == std::string::npos ? close : close - open + 1));
    }
    return placeholders;
}

}  // namespace

Path TextFile::PathOf(const Path& content, Language language) {
    return content / "texts" / (NameOf(language) + ".txt");
}

TextFile::TextFile(const Path& file) : file(file) {
    const std::string source = ReadFile(file);
    SourceLine where{file, 0};
    for (const std::string_view line : Split(source, '\n')) {
        ++where.line;
        // A # marks a comment only as the very first character of the line.
        if (Trim(line).empty() || line.starts_with('#')) continue;

        // Only the first equals sign separates, so a text may contain more of them.
        const size_t equals = line.find('=');
        const std::string key(Trim(line.substr(0, equals)));
        if (equals == std::string_view::npos || key.empty()) throw ContentError(where, "expected \"key = text\"");
        // ToResource ends a key with $ and a text with |, so either of them inside an entry would
        // split it wrongly.
        if (line.find_first_of("$|") != std::string_view::npos) throw ContentError(where, "{} holds a $ or a |", key);
        const std::string text = ReplaceAll(Trim(line.substr(equals + 1)), "\\n", "\n");
        if (text.empty()) throw ContentError(where, "{} has no text", key);

        // For a repeated key emplace keeps the first entry and returns it, which gives the message
        // the earlier line.
        const auto [entry, isNew] = entries.emplace(key, Entry{text, where});
        if (!isNew) throw ContentError(where, "{} is already on line {}", key, entry->second.where.line);
    }
}

std::string TextFile::ToResource() const {
    std::string resource;
    for (const auto& [key, entry] : entries) resource += fmt::format("{}${}|", key, entry.text);
    return resource;
}

void TextFile::CompareWith(const TextFile& english, Problems& problems) const {
    for (const auto& [key, original] : english.entries) {
        const auto entry = entries.find(key);
        if (entry == entries.end()) {
            // The missing key has no line in this file, so the problem points to the English one.
            problems.Add(original.where, "{} is missing from {}", key, file.filename().string());
        } else if (PlaceholdersOf(entry->second.text) != PlaceholdersOf(original.text)) {
            problems.Add(entry->second.where, "the placeholders of {} differ from those of \"{}\"", key, original.text);
        }
    }
    for (const auto& [key, entry] : entries) {
        if (!english.Has(key)) problems.Add(entry.where, "{} has no English text", key);
    }
}

}  // namespace bake
