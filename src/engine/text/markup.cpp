/*
 * Turns a tagged text into plain bytes and a list of styled spans in one pass. The reader appends
 * the text before each tag in the style reached so far, then lets the tag change that style or
 * append a character of its own. Bold and italic are flags, whereas colours and sizes are stacks,
 * so closing one brings back the one around it.
 */
#include "engine/text/markup.h"

#include "engine/core/value_text.h"

namespace {

constexpr std::string_view kPlaceholder = "\uFFFC";

std::string_view Unquoted(std::string_view text) {
    const bool isQuoted = text.size() >= 2 && text.front() == '"' && text.back() == '"';
    return isQuoted ? text.substr(1, text.size() - 2) : text;
}

template <class Stack>
void Pop(Stack& stack) {
    if (!stack.empty()) stack.pop_back();
}

class MarkupReader {
public:
    explicit MarkupReader(float size) : size(size) {}

    // Brackets that hold no known tag stay in the text: only what precedes their '<' is consumed,
    // and the search resumes one byte after it, so a real tag further on is still found. The text
    // "2 < 3 > 1" comes out unchanged, as the two spans "2 " and "< 3 > 1".
    MarkedText Read(std::string_view text) && {
        size_t open = text.find('<');
        while (open != text.npos) {
            const size_t close = text.find('>', open);
            if (close == text.npos) break;
            Append(text.substr(0, open));
            const bool isTag = Apply(text.substr(open + 1, close - open - 1));
            text.remove_prefix(isTag ? close + 1 : open);
            open = text.find('<', isTag ? 0 : 1);
        }
        Append(text);
        return std::move(result);
    }

private:
    void Append(std::string_view text, std::string_view sprite = {}) {
        if (text.empty()) return;
        const size_t begin = result.plain.size();
        result.plain += text;
        TextSpan& span = result.spans.emplace_back(TextSpan{begin, result.plain.size(), bold, italic});
        if (!scales.empty()) span.scale = scales.back();
        if (!colors.empty()) span.color = colors.back();
        span.sprite = sprite;
    }

    bool Apply(std::string_view tag) {
        const size_t equals = tag.find('=');
        if (equals != tag.npos) return Open(tag.substr(0, equals), Unquoted(tag.substr(equals + 1)));

        if (tag == "b" || tag == "/b") {
            // Not counted, so one closing tag ends any number of openings.
            bold = tag == "b";
        } else if (tag == "i" || tag == "/i") {
            italic = tag == "i";
        } else if (tag == "/color") {
            Pop(colors);
        } else if (tag == "/size") {
            Pop(scales);
        } else if (tag == "br") {
            Append("\n");
        } else {
            return false;
        }
        return true;
    }

    bool Open(std::string_view name, std::string_view value) {
        if (name == "color") return OpenColor(value);
        if (name == "size") return OpenSize(value);
        // An empty value is refused because an empty sprite marks a span of ordinary text.
        if (name != "sprite name" || value.empty()) return false;
        Append(kPlaceholder, value);
        return true;
    }

    bool OpenColor(std::string_view value) {
        const std::optional<Color> color = TryParse<Color>(value);
        if (color) colors.push_back(*color);
        return color.has_value();
    }

    bool OpenSize(std::string_view value) {
        constexpr float kLargestScale = 16;
        const bool isPercent = value.ends_with('%');
        if (isPercent) value.remove_suffix(1);
        const float number = TryParse<float>(value).value_or(0);
        // Written this way round, it turns away NaN as well as zero, negative and unreadable
        // numbers.
        if (!(number > 0)) return false;
        // Relative to the base size, not to the enclosing tag: at size 28, both 14 and 50% give
        // 0.5, even when nested.
        scales.push_back(std::min(number / (isPercent ? 100 : size), kLargestScale));
        return true;
    }

    float size;
    MarkedText result;
    bool bold = false;
    bool italic = false;
    std::vector<Color> colors;
    std::vector<float> scales;
};

}  // namespace

MarkedText ParseMarkup(std::string_view text, float size) { return MarkupReader(size).Read(text); }
