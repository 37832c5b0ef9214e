/*
 * Asks the sign-in service for an access code, then for the user id behind it, and hands the
 * result to the network manager.
 */
#include "online/social_manager.h"

#include "engine/core/log.h"
#include "online/network_manager.h"
#include "online/sign_in_service.h"

namespace {
constexpr const char* kPlatform = "google";
}

Routine SocialManager::SigninPlatformAuth() {
    std::optional<std::string> accountId;
    const std::optional<std::string> accessCode = co_await Service<SignInService>().RequestAccessCode();
    if (accessCode) accountId = co_await Service<SignInService>().RequestUserId(*accessCode);

    NetworkManager& network = NetworkManager::Instance();
    if (accountId && !accountId->empty()) {
        // With no stored id there is nothing to forget; a different one is forgotten before the
        // new id replaces it.
        if (!network.AccountID().empty() && network.AccountID() != *accountId) {
            Log::Debug("SigninPlatformAuth : a change accountId has been detected");
            network.ForgetPreviousAccount();
        }
        network.SetAccountID(*accountId);
    }
    network.SetPlatform(kPlatform);
}
