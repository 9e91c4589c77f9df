#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <string>

#include "Data/DerivedKeyCache.h"
#include "Data/KeyDerivation.h"

namespace {

std::string toHex(const std::string& bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    for (const char c : bytes) {
        hex += kDigits[static_cast<unsigned char>(c) >> 4];
        hex += kDigits[static_cast<unsigned char>(c) & 0x0f];
    }
    return hex;
}

std::string openSslDerivation(const std::string& passphrase, const std::string& salt, int rounds, size_t length) {
    std::string key(length, '\0');
    PKCS5_PBKDF2_HMAC_SHA1(passphrase.data(), static_cast<int>(passphrase.size()),
                           reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()), rounds,
                           static_cast<int>(length), reinterpret_cast<unsigned char*>(key.data()));
    return key;
}

struct KnownKey {
    std::string passphrase;
    std::string salt;
    int rounds;
    size_t length;
    const char* hex;
};

// The published PBKDF2-HMAC-SHA1 vectors (all but the one of 2^24 rounds).
TEST(KeyDerivationTest, GivesThePublishedKeys) {
    const KnownKey cases[] = {
        {"password", "salt", 1, 20, "0c60c80f961f0e71f3a9b524af6012062fe037a6"},
        {"password", "salt", 2, 20, "ea6c014dc72d6f8ccd1ed92ace1d41f0d8de8957"},
        {"password", "salt", 4096, 20, "4b007901b765489abead49d926f721d065a429c1"},
        {"passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096, 25,
         "3d2eec4fe41c849b80c8d83662c0e44a8b291a964cf2f07038"},
        {std::string("pass\0word", 9), std::string("sa\0lt", 5), 4096, 16, "56fa6aa75548099dcc37d7f03425e0c3"},
    };
    for (const KnownKey& known : cases) {
        EXPECT_EQ(toHex(KeyDerivation::pbkdf2HmacSha1(known.passphrase, known.salt, known.rounds, known.length)), known.hex)
            << known.passphrase << " " << known.rounds;
        EXPECT_EQ(toHex(KeyDerivation::pbkdf2HmacSha1Portable(known.passphrase, known.salt, known.rounds, known.length)),
                  known.hex)
            << known.passphrase << " " << known.rounds;
    }
}

// The keys the archive and the game data were keyed with so far came from OpenSSL's own call:
// every shape of input gives the same bytes, above all the database's own (a 17-character
// passphrase, a 16-byte salt, SQLCipher's rounds and key length).
TEST(KeyDerivationTest, MatchesOpenSslsDerivationByteForByte) {
    const std::string longPassphrase(100, 'k');  // longer than a hash block: hashed first
    const std::string blockPassphrase(64, 'b');
    const std::string longSalt(70, 's');  // the first round's message spans two blocks
    const std::string binarySalt("\x00\xff\x10\x80\x7f\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0a\x0b", 16);
    struct Shape {
        std::string passphrase;
        std::string salt;
        int rounds;
        size_t length;
    };
    const Shape shapes[] = {
        {"abcdefghijklmnopq", binarySalt, DerivedKeyCache::kDerivationRounds, DerivedKeyCache::kKeyLength},
        {"", "salt", 3, 20},
        {"p", "", 5, 1},
        {longPassphrase, "salt", 7, 41},  // three pieces: a pair and one alone
        {blockPassphrase, longSalt, 9, 60},
        {"abcdefghijklmnopq", std::string(55, 'x'), 11, 32},
    };
    for (const Shape& shape : shapes) {
        const std::string expected = toHex(openSslDerivation(shape.passphrase, shape.salt, shape.rounds, shape.length));
        EXPECT_EQ(toHex(KeyDerivation::pbkdf2HmacSha1(shape.passphrase, shape.salt, shape.rounds, shape.length)), expected)
            << shape.passphrase.size() << " " << shape.salt.size() << " " << shape.rounds << " " << shape.length;
        EXPECT_EQ(toHex(KeyDerivation::pbkdf2HmacSha1Portable(shape.passphrase, shape.salt, shape.rounds, shape.length)),
                  expected)
            << shape.passphrase.size() << " " << shape.salt.size() << " " << shape.rounds << " " << shape.length;
    }
}

}  // namespace
