/*
 * Checks encryption, text encodings, digests, identifiers and compression against known results
 * and by round trips. Damaged input is expected to give no value, while a key of the wrong length
 * throws.
 */
#include "engine/core/crypto.h"

#include <gmock/gmock.h>

#include "engine/core/error.h"
#include "engine/core/gzip.h"
#include "engine/core/uuid.h"

// The expected texts come from the openssl command.
TEST(Crypto, AesAgreesWithOtherImplementations) {
    const std::pair<AesCipher, const char*> cases[] = {
        {AesCipher::Ecb("0123456789abcdef"), "Br/J+xdfe0skvNsrckj5CzdyIuBhqSTFkc2cJ+oWPtQ="},
        {AesCipher::Cbc("0123456789abcdef0123456789abcdef", "fedcba9876543210"),
         "q2cc30/hG0Td2wIUT9/RSwse0hSRSk6j3W2MeJa3TJ8="}};
    for (const auto& [cipher, expected] : cases) {
        // The text is exactly one block of 16 bytes, so padding adds a full second one and the
        // result has 32.
        const std::string enciphered = cipher.Encrypt("bump, set, spike");
        EXPECT_EQ(EncodeBase64(enciphered), expected);
        EXPECT_EQ(cipher.Decrypt(enciphered), "bump, set, spike");
        // Twenty bytes are not a whole number of blocks.
        EXPECT_EQ(cipher.Decrypt(enciphered.substr(0, 20)), std::nullopt);
    }
    EXPECT_THROW(AesCipher::Ecb("short"), Error);
}

TEST(Crypto, Base64KeepsExactLengthsAndRefusesDamage) {
    // Lengths 0 to 3 cover each amount of padding, and the added line break must be ignored.
    for (const std::string& bytes : {std::string(), std::string(1, '\0'), std::string("ab"), std::string("abc")})
        EXPECT_EQ(DecodeBase64(EncodeBase64(bytes) + "\r\n"), bytes);
    for (const char* text : {"YQ", "Y===", "YQ=a", "YQ==YQ==", "Y*==", "YWJj----"})
        EXPECT_EQ(DecodeBase64(text), std::nullopt) << text;
}

TEST(Crypto, DigestsAndIdentifiersHaveTheirStandardForm) {
    EXPECT_EQ(EncodeHex(Sha256("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_THAT(NewUuid(),
                testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
    EXPECT_NE(NewUuid(), NewUuid());
}

TEST(Gzip, RoundTripsManyBlocksAndNoticesACutStream) {
    // Random bytes hardly compress, so the packed data stays long. Cutting one byte below damages
    // only the length at the end of the stream.
    const std::string bytes = SecureRandomBytes(20000);
    const std::string packed = Gzip(bytes);
    EXPECT_TRUE(packed.starts_with("\x1f\x8b"));
    EXPECT_EQ(Gunzip(packed), bytes);
    EXPECT_EQ(Gunzip(Gzip("")), "");
    EXPECT_EQ(Gunzip(packed.substr(0, packed.size() - 1)), std::nullopt);
}
