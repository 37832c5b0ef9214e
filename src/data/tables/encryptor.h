// The cipher of the table resources: AES-128 in ECB mode, as Base64. It only keeps casual eyes off the numbers.
// The key is the build setting THIRDTOUCH_TABLE_KEY, which the bake and the game share.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/crypto.h"

class Encryptor {
public:
    static constexpr std::string_view EncryptDataFolderName = "GameData";

    static std::string Encrypt(std::string_view data);
    // Throws for a text that is not Base64 or does not decipher.
    static std::string Decrypt(std::string_view data);
    static AesCipher CreateTableCipher();

    static std::string ResourcePath(std::string_view FileName);
    // The deciphered text of a table's resource. Only the game has it; the bake has no resources to read.
    static std::string DecryptBytesFile(std::string_view FileName);

    // The bake has enciphered the tables already, so start-up finds nothing to do here.
    static void EncryptBytesFiles() {}
};
