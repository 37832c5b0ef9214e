// The league opponents that the server fields when nobody else comes. Their teams are baked data, of which the server
// only knows that three units make a round's team.
#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/json.h"

namespace backend {

struct ComputerOpponent {
    std::string nickname;
    // What a player would publish.
    Json properties;
};

class ComputerOpponents {
public:
    // A JSON object that holds, under each grade's name, the grade's "rank" and its "clubs".
    explicit ComputerOpponents(const std::string& baked) : baked(baked) {}

    // One of the room's "rank", with a team for each of the rounds of its "type"; nothing for any other room. Any
    // thread may call it.
    std::optional<ComputerOpponent> Pick(const Json& room, uint64_t seed) const;

private:
    const std::string& baked;
    // Read on first use, which the game's start-up would otherwise wait for.
    mutable std::once_flag isRead;
    mutable Json byGrade;
};

}  // namespace backend
