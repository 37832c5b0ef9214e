// The maker's other games as its published list names them, and how often start-up offers them.
//
//     {"RATE": "10", "GAMES": [{"package": "org.example.golf", "title": "Golf", "icon": "golf.png", "deny": ["kr"]}]}
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/fields.h"

struct PromotedGame {
    void Fields(FieldVisitor& field);

    bool IsOfferedIn(const std::string& country) const;

    std::string package;
    std::string title;
    std::string icon;  // the name of a PNG file beside the list, or empty
    // Lower-case country codes. An empty `allow` admits every country.
    std::vector<std::string> allow;
    std::vector<std::string> deny;
};

struct PromotionList {
    // Throws `Error` for a malformed list.
    static PromotionList Parse(std::string_view json);

    int rate = 0;  // per cent
    std::vector<PromotedGame> games;
};
