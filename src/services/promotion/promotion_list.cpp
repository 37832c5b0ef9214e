/*
 * Turns the published JSON into a PromotionList and checks the names in it. One unfit package or
 * icon name rejects the whole list, not just its game.
 */
#include "services/promotion/promotion_list.h"

#include <algorithm>
#include <cctype>

#include "engine/core/error.h"
#include "engine/core/json.h"

namespace {

// The shape of the file, kept apart from PromotionList because the rate is written there as text.
struct ListFile {
    void Fields(FieldVisitor& field) {
        field("RATE", rate);
        field("GAMES", games);
    }

    std::string rate;
    std::vector<PromotedGame> games;
};

// It becomes part of an address, so it may hold nothing that could change that address.
bool IsPlainName(std::string_view text) {
    // The letter is taken as unsigned because std::isalnum is undefined for negative values.
    const auto fits = [](unsigned char letter) { return std::isalnum(letter) || letter == '.' || letter == '_'; };
    // "golf.png" passes; "../golf.png" fails for its leading dot and "a/b" for its slash.
    return !text.empty() && text.front() != '.' && std::ranges::all_of(text, fits);
}

}  // namespace

void PromotedGame::Fields(FieldVisitor& field) {
    field("package", package);
    field("title", title);
    field("icon", icon);
    field("allow", allow);
    field("deny", deny);
}

bool PromotedGame::IsOfferedIn(const std::string& country) const {
    // `deny` wins over `allow`. An unknown, empty country is admitted only where `allow` is empty.
    return std::ranges::count(deny, country) == 0 && (allow.empty() || std::ranges::count(allow, country) > 0);
}

PromotionList PromotionList::Parse(std::string_view json) {
    const auto file = FromJson<ListFile>(json);
    PromotionList list{.games = file.games};
    ParseValue(file.rate, list.rate);
    for (const PromotedGame& game : list.games) {
        if (!IsPlainName(game.package)) throw Error("\"{}\" is not a package id", game.package);
        if (!game.icon.empty() && !IsPlainName(game.icon)) throw Error("\"{}\" is not a file name", game.icon);
    }
    return list;
}
