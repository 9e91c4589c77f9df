#include "Data/DerivedKeyCache.h"

#include "Data/KeyDerivation.h"

#include <openssl/rand.h>

#include <fstream>

std::map<std::pair<std::string, std::string>, std::string> DerivedKeyCache::keys_;
int DerivedKeyCache::derivations_ = 0;

namespace {

std::string toHex(const std::string& bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(bytes.size() * 2);
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        hex += kDigits[b >> 4];
        hex += kDigits[b & 0x0f];
    }
    return hex;
}

// The file's first bytes, where SQLCipher keeps the salt; shorter when the file is.
std::string readSalt(const std::string& path) {
    std::string salt(DerivedKeyCache::kSaltLength, '\0');
    std::ifstream file(path, std::ios::binary);
    if (!file) return {};
    file.read(salt.data(), static_cast<std::streamsize>(salt.size()));
    salt.resize(static_cast<size_t>(file.gcount()));
    return salt;
}

std::string freshSalt() {
    std::string salt(DerivedKeyCache::kSaltLength, '\0');
    RAND_bytes(reinterpret_cast<unsigned char*>(salt.data()), static_cast<int>(salt.size()));
    return salt;
}

}  // namespace

std::string DerivedKeyCache::keySpecForFile(const std::string& path, const std::string& passphrase) {
    const std::string salt = readSalt(path);
    // A file too short to hold a salt is one SQLCipher starts afresh (empty) or cannot read
    // (cut short); either way the salt given here is the one it would take.
    if (salt.size() < kSaltLength) return keySpecForSalt(freshSalt(), passphrase);
    return "x'" + toHex(keyFor(salt, passphrase)) + "'";
}

std::string DerivedKeyCache::keySpecForCopyOf(const std::string& source, const std::string& passphrase) {
    const std::string salt = readSalt(source);
    return keySpecForSalt(salt.size() < kSaltLength ? freshSalt() : salt, passphrase);
}

std::string DerivedKeyCache::keySpecForSalt(const std::string& salt, const std::string& passphrase) {
    return "x'" + toHex(keyFor(salt, passphrase)) + toHex(salt) + "'";
}

void DerivedKeyCache::clear() {
    keys_.clear();
    derivations_ = 0;
}

const std::string& DerivedKeyCache::keyFor(const std::string& salt, const std::string& passphrase) {
    std::string& key = keys_[{salt, passphrase}];
    if (!key.empty()) return key;
    key = KeyDerivation::pbkdf2HmacSha1(passphrase, salt, kDerivationRounds, kKeyLength);
    ++derivations_;
    return key;
}
