/*
 * Stores forbidden words as paths through a tree of characters and looks for them in texts. Words
 * and texts pass through the same upper-casing, which makes the search blind to letter case.
 * `IsWrongString` and `Filter` both try `Match` at successive positions; the first stops at any
 * hit, the second masks each hit and goes on behind it.
 */
#include "app/profanity/slang_filter.h"

#include "engine/core/utf8.h"

namespace WrongFilter {

namespace {

constexpr size_t kMostExemptDigits = 10;

// Texts that begin with one to ten digits and two replacement characters are never wrong.
bool IsExempt(std::u32string_view characters) {
    // Text of digits alone gives `npos`, which fails the upper limit, so `substr` is not reached
    // with it. "12" followed by two replacement characters gives 2 and is exempt.
    const size_t digits = characters.find_first_not_of(U"0123456789");
    return digits >= 1 && digits <= kMostExemptDigits && characters.substr(digits).starts_with(U"\uFFFD\uFFFD");
}

}  // namespace

SlangNode& SlangNode::AddChild(char32_t character) {
    std::unique_ptr<SlangNode>& child = m_Hash[character];
    // An existing child is kept, so words with the same beginning share its nodes.
    if (!child) child = std::make_unique<SlangNode>();
    return *child;
}

const SlangNode* SlangNode::FindChild(char32_t character) const {
    const auto child = m_Hash.find(character);
    return child == m_Hash.end() ? nullptr : child->second.get();
}

void SlangFilter::AddSlang(std::string_view word) {
    if (word.empty()) return;
    SlangNode* node = &m_IMPL.Root();
    for (const char32_t character : DecodeUtf8(ConversionString(word))) node = &node->AddChild(character);
    // The node may still have children: "AB" can end on the way to "ABCD".
    node->m_IsLeafNode = true;
}

int SlangFilter::Match(std::string_view text) const { return Match(DecodeUtf8(text)); }

int SlangFilter::Match(std::u32string_view characters) const {
    const SlangNode* node = &m_IMPL.Root();
    int walked = 0;
    int longest = 0;
    for (const char32_t character : characters) {
        node = node->FindChild(character);
        if (!node) break;
        ++walked;
        // The walk goes on past a complete word in search of a longer one. With "AB" and "ABCD"
        // stored, "ABCX" walks three characters but returns 2.
        if (node->m_IsLeafNode) longest = walked;
    }
    return longest;
}

bool SlangFilter::IsWrongString(std::string_view text) const {
    const std::u32string upper = DecodeUtf8(ConversionString(text));
    if (IsExempt(upper)) return false;
    for (std::u32string_view rest = upper; !rest.empty(); rest.remove_prefix(1))
        if (Match(rest) > 0) return true;
    return false;
}

std::string SlangFilter::Filter(std::string_view text) const {
    const std::u32string upper = DecodeUtf8(ConversionString(text));
    // Hits are found in the upper-cased copy and masked in the original, so a position must mean
    // the same character in both.
    std::u32string result = DecodeUtf8(text);
    for (int start = 0; start < std::ssize(upper);) {
        const int length = Match(std::u32string_view(upper).substr(start));
        result = Replace(std::move(result), start, length);
        // Without a hit the length is 0: nothing is masked and the search moves on by one. After a
        // hit of 3 it skips those 3 characters.
        start += std::max(length, 1);
    }
    return EncodeUtf8(result);
}

std::u32string SlangFilter::Replace(std::u32string characters, int start, int count) {
    characters.replace(start, count, count, U'*');
    return characters;
}

std::string SlangFilter::ConversionString(std::string_view text) { return ToUpper(text); }

}  // namespace WrongFilter
