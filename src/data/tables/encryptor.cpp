/*
 * Enciphers table text and encodes the result as Base64; `Decrypt` undoes the two steps in reverse
 * order with the same cipher.
 */
#include "data/tables/encryptor.h"

#include "engine/core/error.h"

namespace {

constexpr std::string_view privateKey16 = THIRDTOUCH_TABLE_KEY;
// Stops the build on a setting of another length, which `substr` below would accept silently.
static_assert(privateKey16.size() == 26, "THIRDTOUCH_TABLE_KEY has 26 characters");
constexpr size_t kKeyBytes = 16;

}  // namespace

std::string Encryptor::Encrypt(std::string_view data) { return EncodeBase64(CreateTableCipher().Encrypt(data)); }

std::string Encryptor::Decrypt(std::string_view data) {
    const std::optional<std::string> bytes = DecodeBase64(data);
    if (!bytes) throw Error("a table resource is not Base64");
    std::optional<std::string> text = CreateTableCipher().Decrypt(*bytes);
    if (!text) throw Error("a table resource does not decipher with this build's key");
    return std::move(*text);
}

// Only the first 16 characters of the setting form the key, the length that AES-128 takes.
AesCipher Encryptor::CreateTableCipher() { return AesCipher::Ecb(privateKey16.substr(0, kKeyBytes)); }

std::string Encryptor::ResourcePath(std::string_view FileName) {
    return fmt::format("{}/{}", EncryptDataFolderName, FileName);
}
