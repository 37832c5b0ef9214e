// The texts of one language as they are written: a "key = text" line each, with "\n" for a line break and "#" at the
// start of a comment line.
#pragma once

#include "bake/pipeline/plan.h"
#include "data/enums/language.h"

namespace bake {

class TextFile {
public:
    static Path PathOf(const Path& content, Language language);

    // Throws a ContentError for a malformed line, a repeated key, or a character that the resource cannot hold.
    explicit TextFile(const Path& file);

    bool Has(const std::string& key) const { return entries.contains(key); }
    std::string ToResource() const;

    // Reports keys that only one of the two has, and texts whose placeholders differ.
    void CompareWith(const TextFile& english, Problems& problems) const;

private:
    struct Entry {
        std::string text;
        SourceLine where;
    };

    Path file;
    std::map<std::string, Entry> entries;
};

}  // namespace bake
