/*
 * Cuts small requests from 64 KiB blocks and keeps one free list per 16-byte size class. An
 * allocation takes the newest free piece of its class, or else the next bytes at the cursor; a
 * release puts the piece on its free list, directly or after a wait in a first-in, first-out
 * quarantine. Blocks go back to the heap only in the destructor.
 */
#include "s2d/Slab.h"

#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define S2D_SLAB_POISONS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define S2D_SLAB_POISONS 1
#endif
#endif

#ifdef S2D_SLAB_POISONS
#include <sanitizer/asan_interface.h>
#define S2D_POISON(piece, bytes) ASAN_POISON_MEMORY_REGION(piece, bytes)
#define S2D_UNPOISON(piece, bytes) ASAN_UNPOISON_MEMORY_REGION(piece, bytes)
#else
#define S2D_POISON(piece, bytes) ((void)(piece), (void)(bytes))
#define S2D_UNPOISON(piece, bytes) ((void)(piece), (void)(bytes))
#endif

namespace s2d {

namespace {

#ifdef S2D_SLAB_POISONS
constexpr std::size_t kSharedQuarantineBytes = 16 * 1024 * 1024;
#else
constexpr std::size_t kSharedQuarantineBytes = 0;
#endif

// Rounds up to whole grains: 17 bytes give (17 + 15) / 16 = 2, a 32-byte piece, and 512 give 32,
// the last index of free_. Zero counts as one grain, so every piece has room for a FreePiece.
std::size_t classOf(std::size_t size) { return size == 0 ? 1 : (size + Slab::kGrain - 1) / Slab::kGrain; }

}  // namespace

// Never destroyed: nodes held by static singletons are released after static destruction.
Slab& Slab::nodes() {
    static Slab* slab = new Slab(kSharedQuarantineBytes);
    return *slab;
}

Slab& Slab::actions() {
    static Slab* slab = new Slab(kSharedQuarantineBytes);
    return *slab;
}

Slab::~Slab() {
    for (char* block : blocks_) {
        S2D_UNPOISON(block, kBlockBytes);
        ::operator delete(block);
    }
}

void Slab::addBlock() {
    // The rest of the old block (less than one piece) stays unused.
    char* block = static_cast<char*>(::operator new(kBlockBytes));
    S2D_POISON(block, kBlockBytes);
    blocks_.push_back(block);
    cursor_ = block;
    end_ = block + kBlockBytes;
}

void* Slab::allocate(std::size_t size) {
    if (size > kLargest) return ::operator new(size);
    const std::size_t sizeClass = classOf(size);
    const std::size_t bytes = sizeClass * kGrain;
    ++live_;
    if (FreePiece* piece = free_[sizeClass]) {
        // The link lies inside the poisoned piece, so it can be read only after unpoisoning.
        S2D_UNPOISON(piece, bytes);
        free_[sizeClass] = piece->next;
        return piece;
    }
    // Both pointers start null, so the very first request also comes here for a block.
    if (static_cast<std::size_t>(end_ - cursor_) < bytes) addBlock();
    void* piece = cursor_;
    cursor_ += bytes;
    S2D_UNPOISON(piece, bytes);
    return piece;
}

void Slab::pushFree(void* piece, std::size_t sizeClass) noexcept {
    S2D_UNPOISON(piece, sizeof(FreePiece));
    auto* freed = static_cast<FreePiece*>(piece);
    freed->next = free_[sizeClass];
    free_[sizeClass] = freed;
    S2D_POISON(piece, sizeClass * kGrain);
}

// The size must match the one given to allocate: it decides between heap and slab and picks the
// free list.
void Slab::release(void* piece, std::size_t size) noexcept {
    if (!piece) return;
    if (size > kLargest) {
        ::operator delete(piece);
        return;
    }
    const std::size_t sizeClass = classOf(size);
    --live_;
    if (quarantineLimit_ == 0) {
        pushFree(piece, sizeClass);
        return;
    }
    S2D_POISON(piece, sizeClass * kGrain);
    quarantine_.emplace_back(piece, sizeClass);
    quarantined_ += sizeClass * kGrain;
    while (quarantined_ > quarantineLimit_) {
        const auto [oldest, oldestClass] = quarantine_.front();
        quarantine_.pop_front();
        quarantined_ -= oldestClass * kGrain;
        pushFree(oldest, oldestClass);
    }
}

}  // namespace s2d
