// The cipher of the client proof: AES-256 in CBC mode, under the key and initialisation vector that the settings share
// with the game server.
#pragma once

#include <string>
#include <string_view>

#include "app/manager.h"

class SecurityManager final : public Manager<SecurityManager> {
public:
    // Both in Base64.
    struct KeyAndIV {
        std::string key;
        std::string iv;
    };

    KeyAndIV GetKeyAndIV() const;
    // Text to Base64, and back. Decrypting throws for a text that was not made with this key.
    std::string EncryptAES256(std::string_view target) const;
    std::string DecryptAES256(std::string_view target) const;
};
