#include "Data/KeyDerivation.h"

// The one-block compression (SHA1_Transform) exists only in OpenSSL's low-level interface.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/sha.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

using Block = std::array<unsigned char, SHA_CBLOCK>;

// A pad block hashed, ready to take the message after it.
SHA_CTX padState(const Block& key, unsigned char pad) {
    Block block;
    for (size_t i = 0; i < block.size(); ++i) block[i] = key[i] ^ pad;
    SHA_CTX state;
    SHA1_Init(&state);
    SHA1_Update(&state, block.data(), block.size());
    return state;
}

void putDigest(const SHA_CTX& state, unsigned char* out) {
    const uint32_t words[] = {state.h0, state.h1, state.h2, state.h3, state.h4};
    for (const uint32_t word : words) {
        *out++ = static_cast<unsigned char>(word >> 24);
        *out++ = static_cast<unsigned char>(word >> 16);
        *out++ = static_cast<unsigned char>(word >> 8);
        *out++ = static_cast<unsigned char>(word);
    }
}

// A digest after a pad block, padded as SHA-1's final step pads it: the whole rest of the
// message in one block, so a round's hash is one compression of it.
Block digestBlock() {
    constexpr uint64_t kMessageBits = (SHA_CBLOCK + SHA_DIGEST_LENGTH) * 8;
    Block block{};
    block[SHA_DIGEST_LENGTH] = 0x80;
    for (int i = 0; i < 8; ++i) block[block.size() - 1 - i] = static_cast<unsigned char>(kMessageBits >> (8 * i));
    return block;
}

// Hashes the digest at the front of `block` (laid out by digestBlock) on from `pad`, and puts
// the result back at its front.
void compressInPlace(const SHA_CTX& pad, Block& block) {
    SHA_CTX state = pad;
    SHA1_Transform(&state, block.data());
    putDigest(state, block.data());
}

}  // namespace

std::string KeyDerivation::pbkdf2HmacSha1(const std::string& passphrase, const std::string& salt, int rounds,
                                          size_t length) {
    // A key longer than a block is hashed first, as HMAC does.
    Block key{};
    if (passphrase.size() > key.size()) {
        SHA1(reinterpret_cast<const unsigned char*>(passphrase.data()), passphrase.size(), key.data());
    } else {
        std::memcpy(key.data(), passphrase.data(), passphrase.size());
    }
    const SHA_CTX inner = padState(key, 0x36);
    const SHA_CTX outer = padState(key, 0x5c);

    // One lane per digest-sized piece of the key. The lanes do not depend on each other, so they
    // run their rounds side by side and the CPU overlaps their hashes.
    struct Lane {
        Block inner = digestBlock();
        Block outer = digestBlock();
        std::array<unsigned char, SHA_DIGEST_LENGTH> sum{};
    };
    std::vector<Lane> lanes((length + SHA_DIGEST_LENGTH - 1) / SHA_DIGEST_LENGTH);
    for (uint32_t index = 1; index <= lanes.size(); ++index) {
        // First round: HMAC(salt || big-endian piece number), a message of any length.
        Lane& lane = lanes[index - 1];
        const unsigned char counter[] = {static_cast<unsigned char>(index >> 24), static_cast<unsigned char>(index >> 16),
                                         static_cast<unsigned char>(index >> 8), static_cast<unsigned char>(index)};
        SHA_CTX first = inner;
        SHA1_Update(&first, salt.data(), salt.size());
        SHA1_Update(&first, counter, sizeof counter);
        SHA1_Final(lane.outer.data(), &first);
        compressInPlace(outer, lane.outer);
        std::copy_n(lane.outer.begin(), lane.sum.size(), lane.sum.begin());
    }
    // Each later round hashes the previous round's result, a digest: one block per hash.
    for (int round = 1; round < rounds; ++round) {
        for (Lane& lane : lanes) {
            std::copy_n(lane.outer.begin(), SHA_DIGEST_LENGTH, lane.inner.begin());
            compressInPlace(inner, lane.inner);
        }
        for (Lane& lane : lanes) {
            std::copy_n(lane.inner.begin(), SHA_DIGEST_LENGTH, lane.outer.begin());
            compressInPlace(outer, lane.outer);
            for (size_t i = 0; i < lane.sum.size(); ++i) lane.sum[i] ^= lane.outer[i];
        }
    }
    std::string derived;
    derived.reserve(lanes.size() * SHA_DIGEST_LENGTH);
    for (const Lane& lane : lanes) derived.append(reinterpret_cast<const char*>(lane.sum.data()), lane.sum.size());
    derived.resize(length);
    return derived;
}
