// What the game needs of a remote-configuration service: texts by key, which are fetched and then made current.
// Its tasks end on a later frame.
#pragma once

#include <memory>
#include <string>

#include "engine/async/async.h"
#include "engine/core/date_time.h"
#include "engine/core/enum_names.h"
#include "engine/scene/system.h"

NAMED_ENUM(FetchStatus, Success, Failure, Pending);

class RemoteConfigService : public System {
public:
    // The local stand-in.
    static std::unique_ptr<RemoteConfigService> MakeDefault();

    // Values no older than `cacheAge` may be kept instead.
    virtual Async<FetchStatus> Fetch(TimeSpan cacheAge) = 0;
    virtual Async<> Activate() = 0;

    virtual DateTime LastFetchTime() const = 0;
    // Empty for an unknown key.
    virtual std::string Value(const std::string& key) const = 0;
};
