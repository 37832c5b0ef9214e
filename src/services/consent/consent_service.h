// What the game needs of a privacy-consent service: whether this player must be asked, and the form that asks.
// The service keeps the answer itself and publishes it as a preference. Its tasks end on a later frame.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/async/async.h"
#include "engine/scene/system.h"

enum class ConsentStatus { Undetermined, NotRequired, Required, Obtained };

struct ConsentRequest {
    bool isUnderAge = false;
    // When set, this device counts as being in the European Economic Area.
    std::optional<std::string> testDeviceInEea;
};

class ConsentService : public System {
public:
    // A "0" or a "1" for each purpose of processing.
    static constexpr const char* kPurposesKey = "IABTCF_PurposeConsents";

    // The local stand-in.
    static std::unique_ptr<ConsentService> MakeDefault();

    virtual ConsentStatus Status() const = 0;
    virtual bool CanRequestAds() const = 0;
    virtual void Forget() = 0;

    // Both answer whether they succeeded; the form does once the player has dismissed it.
    virtual Async<bool> Update(ConsentRequest request) = 0;
    virtual Async<bool> ShowForm() = 0;
};
