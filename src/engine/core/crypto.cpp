/*
 * Wraps OpenSSL for AES, Base64, SHA-256, random bytes and the comparison of secrets, and writes
 * hex itself. Both directions of AES go through Run, which answers nothing when a library call
 * fails; Encrypt turns that into an exception, while Decrypt passes it on. A failed digest or
 * random source throws.
 */
#include "engine/core/crypto.h"

#include <memory>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include "engine/core/error.h"

namespace {

constexpr size_t kAesBlock = 16;
constexpr size_t kSha256Bytes = 32;

const unsigned char* In(std::string_view bytes) { return reinterpret_cast<const unsigned char*>(bytes.data()); }
unsigned char* Out(std::string& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }
int Length(std::string_view bytes) { return static_cast<int>(bytes.size()); }

const EVP_CIPHER* AesVariant(size_t keyBytes, bool isChained) {
    // Every length but 16 is taken for 32, which holds because the constructor lets no other
    // through.
    if (keyBytes == 16) return isChained ? EVP_aes_128_cbc() : EVP_aes_128_ecb();
    return isChained ? EVP_aes_256_cbc() : EVP_aes_256_ecb();
}

}  // namespace

AesCipher::AesCipher(std::string_view key, std::optional<std::string> iv) : key(key), iv(std::move(iv)) {
    if (key.size() != 16 && key.size() != 32) throw Error("an AES key has 16 or 32 bytes, not {}", key.size());
    // The parameter has been moved into the field by now, so the check has to read the field,
    // through `this`.
    if (this->iv && this->iv->size() != kAesBlock)
        throw Error("an AES initialisation vector has 16 bytes, not {}", this->iv->size());
}

std::string AesCipher::Encrypt(std::string_view plain) const { return Run(plain, true).value(); }

std::optional<std::string> AesCipher::Decrypt(std::string_view enciphered) const { return Run(enciphered, false); }

std::optional<std::string> AesCipher::Run(std::string_view input, bool encrypts) const {
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    const EVP_CIPHER* variant = AesVariant(key.size(), iv.has_value());
    // Padding adds 1 to 16 bytes: 5 bytes become 16, and 16 become 32. One block beyond the input
    // is therefore enough.
    std::string output(input.size() + kAesBlock, '\0');
    int body = 0;
    int tail = 0;
    // When deciphering, it is the final call that finds an incomplete block or wrong padding.
    if (!EVP_CipherInit_ex(context.get(), variant, nullptr, In(key), iv ? In(*iv) : nullptr, encrypts) ||
        !EVP_CipherUpdate(context.get(), Out(output), &body, In(input), Length(input)) ||
        !EVP_CipherFinal_ex(context.get(), Out(output) + body, &tail))
        return std::nullopt;
    output.resize(body + tail);
    return output;
}

std::string EncodeBase64(std::string_view bytes) {
    // Each started group of three bytes makes four symbols, and the library adds a closing zero.
    // For 4 bytes that is 9, cut to 8 below.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Out(text), In(bytes), Length(bytes)));
    return text;
}

std::optional<std::string> DecodeBase64(std::string_view text) {
    std::string packed(text);
    std::erase_if(packed, [](char symbol) { return symbol == ' ' || (symbol >= '\t' && symbol <= '\r'); });

    // The library takes "=" anywhere and counts the padding as data.
    const size_t padding = packed.size() - std::min(packed.find('='), packed.size());
    // Everything from the first "=" on counts as padding. "QQ==" has 2 and passes; "Q=Q=" has 3,
    // and "QQ=A" does not end in "=", so both are refused.
    if (packed.size() % 4 != 0 || padding > 2 || (padding > 0 && packed.back() != '=')) return std::nullopt;

    std::string bytes(packed.size() / 4 * 3, '\0');
    if (EVP_DecodeBlock(Out(bytes), In(packed), Length(packed)) != Length(bytes)) return std::nullopt;
    // "QQ==" was decoded to three bytes; taking off the two for its padding leaves "A".
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::string EncodeHex(std::string_view bytes) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string text(2 * bytes.size(), '\0');
    for (size_t at = 0; at < bytes.size(); ++at) {
        // Where char is signed, a byte from 0x80 up would be negative, and its shifted value would
        // index outside the digits.
        const auto byte = static_cast<unsigned char>(bytes[at]);
        text[2 * at] = kDigits[byte >> 4];
        text[2 * at + 1] = kDigits[byte & 0xf];
    }
    return text;
}

std::string Sha256(std::string_view bytes) {
    // Found once, and a context kept for each thread: looking the digest up at every call cost several times what
    // hashing a token does, and the server hashes one at every request.
    static EVP_MD* const kDigest = EVP_MD_fetch(nullptr, "SHA256", nullptr);
    thread_local const std::unique_ptr<EVP_MD_CTX, void (*)(EVP_MD_CTX*)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    std::string digest(kSha256Bytes, '\0');
    unsigned int length = 0;
    // Starting the digest resets the kept context, so nothing from an earlier call gets into this
    // one.
    if (!kDigest || !context || EVP_DigestInit_ex2(context.get(), kDigest, nullptr) != 1 ||
        EVP_DigestUpdate(context.get(), bytes.data(), bytes.size()) != 1 ||
        EVP_DigestFinal_ex(context.get(), Out(digest), &length) != 1 || length != kSha256Bytes)
        throw Error("SHA-256 is unavailable");
    return digest;
}

std::string SecureRandomBytes(size_t count) {
    std::string bytes(count, '\0');
    // Without the check, a failure could hand out the zeros that the string was filled with.
    if (RAND_bytes(Out(bytes), Length(bytes)) != 1) throw Error("the system's random source failed");
    return bytes;
}

bool SecretsMatch(std::string_view a, std::string_view b) {
    // The sizes are compared first because CRYPTO_memcmp reads the same number of bytes from both.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}
