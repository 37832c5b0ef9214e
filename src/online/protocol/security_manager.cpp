/*
 * Encrypts text to Base64 and turns it back, using the key and initialisation vector from the
 * settings. Both directions fetch them anew for each call, so nothing has to be set up first.
 */
#include "online/protocol/security_manager.h"

#include "engine/core/crypto.h"
#include "engine/core/error.h"
#include "engine/io/configuration.h"

namespace {

AesCipher CipherOf(const SecurityManager::KeyAndIV& material) {
    return AesCipher::Cbc(DecodeBase64(material.key).value_or(""), DecodeBase64(material.iv).value_or(""));
}

}  // namespace

SecurityManager::KeyAndIV SecurityManager::GetKeyAndIV() const {
    const Settings& settings = Service<Configuration>();
    return {settings.Text("server.proof_key"), settings.Text("server.proof_iv")};
}

std::string SecurityManager::EncryptAES256(std::string_view target) const {
    return EncodeBase64(CipherOf(GetKeyAndIV()).Encrypt(target));
}

std::string SecurityManager::DecryptAES256(std::string_view target) const {
    // Undoes the two steps of EncryptAES256 in reverse order: Base64 first, then the cipher.
    const std::optional<std::string> plain = CipherOf(GetKeyAndIV()).Decrypt(DecodeBase64(target).value_or(""));
    if (!plain) throw Error("The text cannot be decrypted");
    return *plain;
}
