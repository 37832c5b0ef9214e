// The small files that the maker publishes for all its games: the version of its terms and its list of promotions.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/async/async.h"
#include "engine/scene/system.h"

class ContentDelivery : public System {
public:
    // The endpoint of the setting "content.address", or without one the local stand-in.
    static std::unique_ptr<ContentDelivery> MakeDefault();

    // Ends on a later frame. A file that cannot be had is a warning, and nothing.
    virtual Async<std::optional<std::string>> Get(std::string path) = 0;
};
