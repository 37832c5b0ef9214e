// Signs the player in on the platform, and stores the account id and the platform's name that a sign-up sends.
#pragma once

#include "app/manager.h"

class SocialManager final : public Manager<SocialManager> {
public:
    // Ends when the sign-in has, successful or not. There is no time-out.
    Routine SigninPlatformAuth();
};
