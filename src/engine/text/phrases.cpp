/*
 * Finds Japanese phrases in one walk over the characters, each sorted into a kind that extends the
 * open phrase, ends it or starts the next. Offsets are in bytes, and what lies between phrases is
 * left out.
 */
#include "engine/text/phrases.h"

#include <optional>
#include <string_view>

#include <glib.h>

namespace {

enum class Letter { Word, Hiragana, Opening, Closing, Space };

constexpr std::u32string_view kOpening = U"「『（【〔([";
constexpr std::u32string_view kClosing = U"」』）】〕)]、。，．！？：…〜!?,.:%％";

Letter KindOf(gunichar c) {
    if (c >= 0x3041 && c <= 0x309F) return Letter::Hiragana;
    if (kOpening.find(c) != kOpening.npos) return Letter::Opening;
    if (kClosing.find(c) != kClosing.npos) return Letter::Closing;
    return g_unichar_isalnum(c) || c == U'ー' || c == U'々' ? Letter::Word : Letter::Space;
}

}  // namespace

std::vector<TextRange> PhrasesToKeepWhole(std::string_view text, std::string_view language) {
    std::vector<TextRange> phrases;
    if (language != "ja") return phrases;

    std::optional<size_t> start;
    bool hasTail = false;  // The phrase has reached its hiragana or closing marks.
    size_t letters = 0;
    // A letter alone has no inside to break, so it is dropped.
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
        if (!start && kind == Letter::Closing) continue;  // a mark with no word to hang on
        // A word letter after a tail opens the next phrase: 食べ物を食べる gives 食べ, 物を and 食べる, at bytes
        // 0 to 6, 6 to 12 and 12 to 21. An opening mark starts one as well, so 「東京」 stays whole.
        if (!start || kind == Letter::Opening || (kind == Letter::Word && hasTail)) {
            finish(offset);
            start = offset;
            hasTail = kind == Letter::Hiragana;
        } else if (kind != Letter::Word) {
            hasTail = true;
        }
        ++letters;
    }
    finish(text.size());
    return phrases;
}
