#include "engine/text/phrases.h"

#include <optional>

#include <glib.h>

namespace {

enum class Letter { Word, Hiragana, Opening, Closing, Space };

bool Within(gunichar c, gunichar first, gunichar last) { return c >= first && c <= last; }

Letter KindOf(gunichar c) {
    if (Within(c, 0x3041, 0x309F)) return Letter::Hiragana;
    switch (c) {
        case U'「':
        case U'『':
        case U'（':
        case U'【':
        case U'〔':
        case U'(':
        case U'[': return Letter::Opening;
        case U'」':
        case U'』':
        case U'）':
        case U'】':
        case U'〕':
        case U')':
        case U']':
        case U'、':
        case U'。':
        case U'，':
        case U'．':
        case U'！':
        case U'？':
        case U'：':
        case U'…':
        case U'〜':
        case U'!':
        case U'?':
        case U',':
        case U'.':
        case U':':
        case U'%':
        case U'％': return Letter::Closing;
        default: break;
    }
    return g_unichar_isalnum(c) || c == U'ー' || c == U'々' ? Letter::Word : Letter::Space;
}

}  // namespace

std::vector<TextRange> PhrasesToKeepWhole(std::string_view text, std::string_view language) {
    std::vector<TextRange> phrases;
    if (language != "ja") return phrases;

    std::optional<size_t> start;
    bool hasTail = false;  // The phrase has reached its hiragana or closing marks.
    size_t letters = 0;
    const auto finish = [&](size_t at) {
        if (start && letters > 1) phrases.push_back({*start, at});
        start.reset();
        letters = 0;
    };
    for (const char* at = text.data(); at < text.data() + text.size(); at = g_utf8_next_char(at)) {
        const size_t offset = at - text.data();
        const Letter kind = KindOf(g_utf8_get_char(at));
        if (kind == Letter::Space) {
            finish(offset);
            continue;
        }
        const bool isNewWord = kind == Letter::Word && hasTail;
        if (!start ? kind != Letter::Closing : isNewWord || kind == Letter::Opening) {
            finish(offset);
            start = offset;
            hasTail = kind == Letter::Hiragana;
        } else if (!start) {
            continue;
        } else if (kind != Letter::Word) {
            hasTail = true;
        }
        ++letters;
    }
    finish(text.size());
    return phrases;
}
