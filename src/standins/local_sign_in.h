// Stands in for the platform's sign-in. Each data folder is one player, with an id that nobody can guess; the settings
// under [sign_in] choose another id, a refusal or silence.
#pragma once

#include "online/sign_in_service.h"

class LocalSignIn final : public SignInService {
public:
    // Throws when the setting names no known answer.
    LocalSignIn();

    Future<std::optional<std::string>> RequestAccessCode() override;
    Future<std::optional<std::string>> RequestUserId(const std::string& accessCode) override;
};
