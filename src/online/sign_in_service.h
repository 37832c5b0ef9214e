// What the game needs of the platform's sign-in: a games service that knows the player, and an identity service that
// turns its access code into a lasting user id. Only `SocialManager` talks to it.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/async/future.h"
#include "engine/scene/system.h"

class SignInService : public System {
public:
    // The local stand-in.
    static std::unique_ptr<SignInService> MakeDefault();

    // Either may refuse, by answering nothing, or never answer at all.
    virtual Future<std::optional<std::string>> RequestAccessCode() = 0;
    virtual Future<std::optional<std::string>> RequestUserId(const std::string& accessCode) = 0;
};
