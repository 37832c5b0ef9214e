// Ciphers, digests and their text encodings. Bytes travel in std::string.
// Decoding answers nothing for damaged input; a key of the wrong length is a bug and throws.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// AES with PKCS7 padding. The key's length, 16 or 32 bytes, chooses AES-128 or AES-256.
class AesCipher {
public:
    static AesCipher Ecb(std::string_view key) { return AesCipher(key, std::nullopt); }
    static AesCipher Cbc(std::string_view key, std::string_view iv) { return AesCipher(key, std::string(iv)); }

    std::string Encrypt(std::string_view plain) const;
    std::optional<std::string> Decrypt(std::string_view enciphered) const;

private:
    AesCipher(std::string_view key, std::optional<std::string> iv);
    std::optional<std::string> Run(std::string_view input, bool encrypts) const;

    std::string key;
    std::optional<std::string> iv;
};

std::string EncodeBase64(std::string_view bytes);
// White space is skipped.
std::optional<std::string> DecodeBase64(std::string_view text);

// Two lower-case digits a byte.
std::string EncodeHex(std::string_view bytes);

// The 32 bytes of the digest.
std::string Sha256(std::string_view bytes);

// From the system's secure source: for tokens and salts, never for play, which must follow its seed.
std::string SecureRandomBytes(size_t count);

// Takes the same time wherever the two differ.
bool SecretsMatch(std::string_view a, std::string_view b);
