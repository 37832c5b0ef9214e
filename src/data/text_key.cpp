/*
 * Turns a template's text into a TextKey and refuses a key that the English texts lack; an empty
 * text passes as no key.
 */
#include "data/text_key.h"

#include <set>

#include "data/enums/language.h"
#include "engine/core/error.h"
#include "engine/core/strings.h"
#include "engine/io/resources.h"
#include "engine/scene/engine.h"

namespace {

// The bake gives every language the keys of English.
class KnownKeys final : public System {
public:
    KnownKeys() {
        const std::string texts = Service<Resources>().Read(TextResourcePath(Language::EN));
        // The key ends at the first '$': "Start$Go" adds Start, and an entry without '$' counts
        // whole.
        for (const std::string_view entry : Split(texts, '|')) keys.emplace(entry.substr(0, entry.find('$')));
    }

    std::set<std::string, std::less<>> keys;
};

}  // namespace

void ParseValue(std::string_view text, TextKey& key) {
    if (!text.empty() && !Service<KnownKeys>().keys.contains(text)) throw Error("no text has the key {}", text);
    key.name = text;
}
