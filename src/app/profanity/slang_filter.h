// Finds and masks forbidden words, in any letter case and at any position. The words are kept upper-cased in a
// trie of characters; lengths and positions count characters, not bytes.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace WrongFilter {

class SlangNode {
public:
    // The child of that character, created when missing.
    SlangNode& AddChild(char32_t character);
    const SlangNode* FindChild(char32_t character) const;

    // A forbidden word ends here.
    bool m_IsLeafNode = false;

private:
    std::unordered_map<char32_t, std::unique_ptr<SlangNode>> m_Hash;
};

class SlangFilter {
public:
    void AddSlang(std::string_view word);

    // The length of the longest forbidden word that the (upper-case) text begins with; 0 when there is none.
    int Match(std::string_view text) const;
    bool IsWrongString(std::string_view text) const;
    // The text with each forbidden word masked by "*".
    std::string Filter(std::string_view text) const;

    static std::u32string Replace(std::u32string characters, int start, int count);
    static std::string ConversionString(std::string_view text);

private:
    class IMPL {
    public:
        SlangNode& Root() { return m_Root; }
        const SlangNode& Root() const { return m_Root; }

    private:
        SlangNode m_Root;
    };

    int Match(std::u32string_view characters) const;

    IMPL m_IMPL;
};

}  // namespace WrongFilter
