#include "Data/KeyDerivation.h"

// The one-block compression (SHA1_Transform) exists only in OpenSSL's low-level interface.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/sha.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

#if defined(__x86_64__)
#include <cpuid.h>
#include <immintrin.h>
#endif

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

#if defined(__x86_64__)
// The later rounds on the CPU's SHA instructions, two lanes at a time so that each lane's
// dependent chain of compressions fills the other's waits. A digest lives in two registers:
// (A, B, C, D) with A in the highest word, and (E, 0, 0, 0).
struct ShaState {
    __m128i abcd;
    __m128i e;
};

bool cpuHasShaInstructions() {
    unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
    if (!__get_cpuid(1, &eax, &ebx, &ecx, &edx)) return false;
    const bool ssse3 = (ecx & (1u << 9)) != 0;
    const bool sse41 = (ecx & (1u << 19)) != 0;
    if (!__get_cpuid_count(7, 0, &eax, &ebx, &ecx, &edx)) return false;
    const bool sha = (ebx & (1u << 29)) != 0;
    return ssse3 && sse41 && sha;
}

__attribute__((target("sse4.1"))) ShaState stateOf(const SHA_CTX& context) {
    return {_mm_set_epi32(static_cast<int>(context.h0), static_cast<int>(context.h1), static_cast<int>(context.h2),
                          static_cast<int>(context.h3)),
            _mm_set_epi32(static_cast<int>(context.h4), 0, 0, 0)};
}

__attribute__((target("sse4.1"))) ShaState stateOfDigest(const unsigned char* digest) {
    uint32_t words[5];
    for (int i = 0; i < 5; ++i) {
        words[i] = static_cast<uint32_t>(digest[4 * i]) << 24 | static_cast<uint32_t>(digest[4 * i + 1]) << 16 |
                   static_cast<uint32_t>(digest[4 * i + 2]) << 8 | static_cast<uint32_t>(digest[4 * i + 3]);
    }
    return {_mm_set_epi32(static_cast<int>(words[0]), static_cast<int>(words[1]), static_cast<int>(words[2]),
                          static_cast<int>(words[3])),
            _mm_set_epi32(static_cast<int>(words[4]), 0, 0, 0)};
}

__attribute__((target("sse4.1"))) void putState(const ShaState& state, unsigned char* out) {
    const uint32_t words[] = {static_cast<uint32_t>(_mm_extract_epi32(state.abcd, 3)),
                              static_cast<uint32_t>(_mm_extract_epi32(state.abcd, 2)),
                              static_cast<uint32_t>(_mm_extract_epi32(state.abcd, 1)),
                              static_cast<uint32_t>(_mm_extract_epi32(state.abcd, 0)),
                              static_cast<uint32_t>(_mm_extract_epi32(state.e, 3))};
    for (const uint32_t word : words) {
        *out++ = static_cast<unsigned char>(word >> 24);
        *out++ = static_cast<unsigned char>(word >> 16);
        *out++ = static_cast<unsigned char>(word >> 8);
        *out++ = static_cast<unsigned char>(word);
    }
}

// Four rounds with the round function F for each lane, from group `g` of the 20.
template <int F, size_t N>
__attribute__((target("sha,sse4.1"))) inline void fourRounds(int g, __m128i (&abcd)[N], __m128i (&previous)[N],
                                                             __m128i (&w)[N][4], const __m128i& padE) {
    for (size_t l = 0; l < N; ++l) {
        __m128i& words = w[l][g % 4];
        if (g >= 4) {
            words = _mm_sha1msg2_epu32(
                _mm_xor_si128(_mm_sha1msg1_epu32(w[l][(g - 4) % 4], w[l][(g - 3) % 4]), w[l][(g - 2) % 4]),
                w[l][(g - 1) % 4]);
        }
        const __m128i e = g == 0 ? _mm_add_epi32(padE, words) : _mm_sha1nexte_epu32(previous[l], words);
        previous[l] = abcd[l];
        abcd[l] = _mm_sha1rnds4_epu32(abcd[l], e, F);
    }
}

// SHA-1 of (pad block, digest) for each lane: the lane's digest in, the hash out in its place.
template <size_t N>
__attribute__((target("sha,sse4.1"))) void hashDigests(const ShaState& pad, ShaState (&lanes)[N]) {
    const __m128i padding = _mm_set_epi32(0, static_cast<int>(0x80000000u), 0, 0);
    const __m128i length = _mm_set_epi32(0, 0, 0, (SHA_CBLOCK + SHA_DIGEST_LENGTH) * 8);
    __m128i w[N][4];
    __m128i abcd[N];
    __m128i previous[N];
    for (size_t l = 0; l < N; ++l) {
        w[l][0] = lanes[l].abcd;
        w[l][1] = _mm_or_si128(lanes[l].e, padding);
        w[l][2] = _mm_setzero_si128();
        w[l][3] = length;
        abcd[l] = pad.abcd;
    }
    for (int g = 0; g < 5; ++g) fourRounds<0>(g, abcd, previous, w, pad.e);
    for (int g = 5; g < 10; ++g) fourRounds<1>(g, abcd, previous, w, pad.e);
    for (int g = 10; g < 15; ++g) fourRounds<2>(g, abcd, previous, w, pad.e);
    for (int g = 15; g < 20; ++g) fourRounds<3>(g, abcd, previous, w, pad.e);
    for (size_t l = 0; l < N; ++l) {
        lanes[l].e = _mm_sha1nexte_epu32(previous[l], pad.e);
        lanes[l].abcd = _mm_add_epi32(abcd[l], pad.abcd);
    }
}

// Rounds 2 and on of N lanes: `sums` hold the first round's results, `results` the last ones.
template <size_t N>
__attribute__((target("sha,sse4.1"))) void laterRoundsOnShaInstructions(const SHA_CTX& inner, const SHA_CTX& outer,
                                                                        int rounds, unsigned char* const (&sums)[N]) {
    const ShaState innerPad = stateOf(inner);
    const ShaState outerPad = stateOf(outer);
    ShaState lanes[N];
    ShaState total[N];
    for (size_t l = 0; l < N; ++l) total[l] = lanes[l] = stateOfDigest(sums[l]);
    for (int round = 1; round < rounds; ++round) {
        hashDigests(innerPad, lanes);
        hashDigests(outerPad, lanes);
        for (size_t l = 0; l < N; ++l) {
            total[l].abcd = _mm_xor_si128(total[l].abcd, lanes[l].abcd);
            total[l].e = _mm_xor_si128(total[l].e, lanes[l].e);
        }
    }
    for (size_t l = 0; l < N; ++l) putState(total[l], sums[l]);
}
#endif

}  // namespace

std::string KeyDerivation::pbkdf2HmacSha1(const std::string& passphrase, const std::string& salt, int rounds,
                                          size_t length) {
#if defined(__x86_64__)
    static const bool shaInstructions = cpuHasShaInstructions();
    return derive(passphrase, salt, rounds, length, shaInstructions);
#else
    return derive(passphrase, salt, rounds, length, false);
#endif
}

std::string KeyDerivation::pbkdf2HmacSha1Portable(const std::string& passphrase, const std::string& salt, int rounds,
                                                  size_t length) {
    return derive(passphrase, salt, rounds, length, false);
}

std::string KeyDerivation::derive(const std::string& passphrase, const std::string& salt, int rounds, size_t length,
                                  bool shaInstructions) {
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
#if defined(__x86_64__)
    if (shaInstructions) {
        size_t l = 0;
        for (; l + 2 <= lanes.size(); l += 2) {
            unsigned char* const pair[2] = {lanes[l].sum.data(), lanes[l + 1].sum.data()};
            laterRoundsOnShaInstructions(inner, outer, rounds, pair);
        }
        if (l < lanes.size()) {
            unsigned char* const single[1] = {lanes[l].sum.data()};
            laterRoundsOnShaInstructions(inner, outer, rounds, single);
        }
        rounds = 1;  // done
    }
#else
    (void)shaInstructions;
#endif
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
