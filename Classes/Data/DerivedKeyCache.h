#pragma once
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <utility>

// SQLCipher turns a passphrase into a file's page key with PBKDF2 over the file's salt (its first
// 16 bytes), 64000 rounds each time a connection is keyed. This derives each salt's key once a run
// (KeyDerivation) and keys connections with SQLCipher's raw-key form instead, so reopening a file
// (the presets' run, a restore, a backup made under the archive's salt) costs no derivation. The file format does not
// change: the passphrase still opens every file. Key texts are never logged.
class DerivedKeyCache {
public:
    // What sqlite3_key takes for the file at `path`: "x'<key>'" for a file that holds a salt (the
    // key that file's salt gives), "x'<key><salt>'" with a fresh salt for a missing file or one
    // shorter than a salt. Nothing when the salt could not be read: that is the disk's failure,
    // and a fresh salt would make a sound file read as one that is not a database.
    static std::optional<std::string> keySpecForFile(const std::string& path, const std::string& passphrase);
    // "x'<key><salt>'" with the salt of the file at `source`: a new file keyed so (a copy of it)
    // takes that salt and costs no derivation of its own. Nothing when the salt could not be read.
    static std::optional<std::string> keySpecForCopyOf(const std::string& source, const std::string& passphrase);
    // How many derivations this run has made; for tests.
    static int derivationCount() { return derivations_; }
    // Forgets every key, as a new run would start; for tests.
    static void clear();

    static constexpr size_t kSaltLength = 16;
    static constexpr size_t kKeyLength = 32;
    // SQLCipher 3's key derivation: PBKDF2-HMAC-SHA1 with this many rounds.
    static constexpr int kDerivationRounds = 64000;

private:
    static std::string keySpecForSalt(const std::string& salt, const std::string& passphrase);
    // The derived key for the salt, made on first use.
    static const std::string& keyFor(const std::string& salt, const std::string& passphrase);

    // (salt, passphrase) → key.
    static std::map<std::pair<std::string, std::string>, std::string> keys_;
    static int derivations_;
};
