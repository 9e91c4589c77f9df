/*
 * Checks an allocator that cuts pieces from blocks by looking at the addresses it returns and at
 * its count of live pieces. Most tests build a Slab of their own, so nothing else allocates
 * between two calls and addresses can be compared. The later tests use the slabs shared by the
 * engine's nodes and actions. Direct calls to release pass the same size as the matching allocate.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "s2d/ActionInterval.h"
#include "s2d/Node.h"
#include "s2d/Slab.h"
#include "testkit/Harness.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

namespace {

using namespace s2d;

// Addresses are compared in bytes, and a void pointer allows no arithmetic.
const char* at(const void* piece) { return static_cast<const char*>(piece); }

TEST(SlabTest, PiecesAreCutInTheOrderTheyAreAskedFor) {
    Slab slab;
    // Sizes round up to whole grains: 40 takes 48, 100 takes 112.
    void* a = slab.allocate(40);
    void* b = slab.allocate(100);
    void* c = slab.allocate(16);
    EXPECT_EQ(at(b), at(a) + 48);
    EXPECT_EQ(at(c), at(b) + 112);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(a) % Slab::kGrain, 0u);
    EXPECT_EQ(slab.liveCount(), 3u);
    slab.release(a, 40);
    slab.release(b, 100);
    slab.release(c, 16);
    EXPECT_EQ(slab.liveCount(), 0u);
}

TEST(SlabTest, ReleasedPieceGoesToTheNextObjectOfItsSizeOnly) {
    struct Case {
        size_t released;
        size_t asked;
        bool reused;
    };
    // Sizes share a piece when they round up to the same number of grains: 33 becomes 48 and gets
    // the released piece, 49 becomes 64 and does not. 32 would fit into the freed 48 bytes but
    // belongs to a smaller size, so it gets a new piece.
    for (const Case& c : {Case{48, 48, true}, Case{48, 33, true}, Case{48, 49, false}, Case{48, 32, false}}) {
        Slab slab;
        void* piece = slab.allocate(c.released);
        slab.release(piece, c.released);
        void* next = slab.allocate(c.asked);
        EXPECT_EQ(next == piece, c.reused) << c.released << " then " << c.asked;
        slab.release(next, c.asked);
    }
}

TEST(SlabTest, QuarantineHoldsReleasedPiecesBackUntilItIsFull) {
    Slab slab(256);
    void* first = slab.allocate(128);
    void* second = slab.allocate(128);
    void* third = slab.allocate(128);
    slab.release(first, 128);
    slab.release(second, 128);  // 256 bytes held: nothing given back yet
    void* fresh = slab.allocate(128);
    EXPECT_NE(fresh, first);
    EXPECT_NE(fresh, second);
    slab.release(third, 128);  // over the limit: the oldest goes back
    EXPECT_EQ(slab.allocate(128), first);
    // Pieces in quarantine do not count as live: four were allocated and three released, then
    // first was handed out again, which leaves fresh and first.
    EXPECT_EQ(slab.liveCount(), 2u);
}

TEST(SlabTest, LargeRequestsGoToTheHeapAndFullBlocksMakeWayForNewOnes) {
    Slab slab;
    void* large = slab.allocate(Slab::kLargest + 1);
    EXPECT_EQ(slab.liveCount(), 0u);
    slab.release(large, Slab::kLargest + 1);
    // A block holds kBlockBytes / kLargest of the largest pieces; the next one starts a new block.
    const size_t perBlock = Slab::kBlockBytes / Slab::kLargest;
    char* previous = nullptr;
    size_t contiguous = 0;
    for (size_t i = 0; i < perBlock + 1; ++i) {
        char* piece = static_cast<char*>(slab.allocate(Slab::kLargest));
        if (previous && piece == previous + Slab::kLargest) ++contiguous;
        previous = piece;
    }
    // perBlock pieces in a row make perBlock - 1 adjoining pairs; the extra piece comes from the
    // new block and adds none.
    EXPECT_EQ(contiguous, perBlock - 1);
    EXPECT_EQ(slab.liveCount(), perBlock + 1);
}

TEST(SlabTest, NodesAndActionsComeFromTheirSlabs) {
    testkit::Harness h;
    // The shared slabs may already hold pieces, so the test compares changes and not absolute
    // counts.
    const size_t nodes = Slab::nodes().liveCount();
    const size_t actions = Slab::actions().liveCount();
    Node* node = Node::create();
    node->retain();
    auto* move = MoveBy::create(0.5f, Vec2(5, 0));
    move->retain();
    EXPECT_EQ(Slab::nodes().liveCount(), nodes + 1);
    EXPECT_EQ(Slab::actions().liveCount(), actions + 1);
    // The frame drains the autorelease pool, which leaves the two retains as the last references;
    // the releases below then destroy the objects.
    h.advanceFrames(1);
    move->release();
    node->release();
    EXPECT_EQ(Slab::nodes().liveCount(), nodes);
    EXPECT_EQ(Slab::actions().liveCount(), actions);
}

#if defined(__SANITIZE_ADDRESS__)
TEST(SlabTest, EngineSlabsPoisonReleasedPieces) {
    Node* node = new Node();
    // The address is copied first because node must not be used once its single reference is
    // released.
    const void* piece = node;
    EXPECT_FALSE(__asan_address_is_poisoned(piece));
    node->release();
    EXPECT_TRUE(__asan_address_is_poisoned(piece));
}
#endif

}  // namespace
