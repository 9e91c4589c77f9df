#include "Data/DerivedKeyCache.h"

#include "Data/KeyDerivation.h"

#include <openssl/rand.h>
#include <sqlcipher/sqlite3.h>

#include <vector>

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

// The file's first bytes, where SQLCipher keeps the salt: empty for a missing file or one
// shorter than a salt, nothing when the read failed. Read through SQLite's own file layer, as its
// pages are, so the salt and the pages meet the same disk (and SQLite's locks stay its own).
std::optional<std::string> readSalt(const std::string& path) {
    sqlite3_vfs* vfs = sqlite3_vfs_find(nullptr);
    std::vector<unsigned char> handle(static_cast<size_t>(vfs->szOsFile));
    auto* file = reinterpret_cast<sqlite3_file*>(handle.data());
    file->pMethods = nullptr;
    // Laid out as SQLite lays out a file name (zeros before, no parameters after): a file layer
    // may look for either.
    const std::string name = std::string(4, '\0') + path + std::string(3, '\0');
    int opened = 0;
    const int result = vfs->xOpen(vfs, name.c_str() + 4, file, SQLITE_OPEN_READONLY | SQLITE_OPEN_MAIN_DB, &opened);
    if (result != SQLITE_OK) {
        if (file->pMethods != nullptr) file->pMethods->xClose(file);
        int exists = 0;
        const bool missing = vfs->xAccess(vfs, name.c_str() + 4, SQLITE_ACCESS_EXISTS, &exists) == SQLITE_OK && exists == 0;
        return missing ? std::optional<std::string>(std::string()) : std::nullopt;
    }
    std::string salt(DerivedKeyCache::kSaltLength, '\0');
    const int read = file->pMethods->xRead(file, salt.data(), static_cast<int>(salt.size()), 0);
    file->pMethods->xClose(file);
    if (read == SQLITE_IOERR_SHORT_READ) return std::string();
    if (read != SQLITE_OK) return std::nullopt;
    return salt;
}

std::string freshSalt() {
    std::string salt(DerivedKeyCache::kSaltLength, '\0');
    RAND_bytes(reinterpret_cast<unsigned char*>(salt.data()), static_cast<int>(salt.size()));
    return salt;
}

}  // namespace

std::optional<std::string> DerivedKeyCache::keySpecForFile(const std::string& path, const std::string& passphrase) {
    const std::optional<std::string> salt = readSalt(path);
    if (!salt) return std::nullopt;
    // A file too short to hold a salt is one SQLCipher starts afresh (empty) or cannot read
    // (cut short); either way the salt given here is the one it would take.
    if (salt->size() < kSaltLength) return keySpecForSalt(freshSalt(), passphrase);
    return "x'" + toHex(keyFor(*salt, passphrase)) + "'";
}

std::optional<std::string> DerivedKeyCache::keySpecForCopyOf(const std::string& source, const std::string& passphrase) {
    const std::optional<std::string> salt = readSalt(source);
    if (!salt) return std::nullopt;
    return keySpecForSalt(salt->size() < kSaltLength ? freshSalt() : *salt, passphrase);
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
