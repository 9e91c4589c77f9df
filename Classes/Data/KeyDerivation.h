#pragma once
#include <cstddef>
#include <string>

// PBKDF2-HMAC-SHA1, the derivation SQLCipher 3 runs to turn a passphrase into a page key. The
// HMAC's inner and outer pad states are hashed once per derivation and every later round is two
// SHA-1 compressions of one block each, instead of a fresh HMAC per round: the same bytes as
// OpenSSL's PKCS5_PBKDF2_HMAC_SHA1 at about the rate the CPU hashes. Where the CPU has SHA
// instructions (x86-64), the rounds run on them, two key pieces side by side.
class KeyDerivation {
public:
    static std::string pbkdf2HmacSha1(const std::string& passphrase, const std::string& salt, int rounds, size_t length);
    // Without the SHA instructions, as any other CPU runs it; the same bytes.
    static std::string pbkdf2HmacSha1Portable(const std::string& passphrase, const std::string& salt, int rounds,
                                              size_t length);

private:
    static std::string derive(const std::string& passphrase, const std::string& salt, int rounds, size_t length,
                              bool shaInstructions);
};
