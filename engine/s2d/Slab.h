#pragma once
#include <array>
#include <cstddef>
#include <deque>
#include <utility>
#include <vector>

namespace s2d {

// The memory of what a frame walks: nodes, actions, and the entries the action manager and the
// scheduler keep for them. Pieces are cut from large blocks in the order they are asked for, so
// objects made together (the actions a node runs and their entries) lie together and a frame's
// walk reads memory mostly in order; a released piece goes to the next object of its size, after
// `quarantineBytes` of later releases. Main thread only, like the scene tree.
class Slab {
public:
    // Pieces are 16-byte aligned; larger requests go to the ordinary heap.
    static constexpr std::size_t kGrain = 16;
    static constexpr std::size_t kLargest = 512;
    static constexpr std::size_t kBlockBytes = 64 * 1024;

    explicit Slab(std::size_t quarantineBytes = 0) : quarantineLimit_(quarantineBytes) {}
    ~Slab();
    Slab(const Slab&) = delete;
    Slab& operator=(const Slab&) = delete;

    // The engine's own: one for nodes, one for actions and the entries that run them (a frame
    // walks the second in order and reaches into the first). Under AddressSanitizer their
    // released pieces are poisoned and wait in a quarantine, so a use after release is reported.
    static Slab& nodes();
    static Slab& actions();

    void* allocate(std::size_t size);
    void release(void* piece, std::size_t size) noexcept;
    // Pieces given out and not yet released.
    std::size_t liveCount() const { return live_; }

private:
    struct FreePiece {
        FreePiece* next;
    };
    static constexpr std::size_t kClasses = kLargest / kGrain + 1;

    void addBlock();
    void pushFree(void* piece, std::size_t sizeClass) noexcept;

    std::array<FreePiece*, kClasses> free_{};
    char* cursor_ = nullptr;
    char* end_ = nullptr;
    std::vector<char*> blocks_;
    std::deque<std::pair<void*, std::size_t>> quarantine_;  // released pieces and their classes
    std::size_t quarantined_ = 0;
    std::size_t quarantineLimit_;
    std::size_t live_ = 0;
};

// A base whose objects are allocated from one of the engine's slabs (the size passed on deletion
// is that of the most derived class, through the virtual destructor where there is one).
template <Slab& (*kSlab)()>
class SlabObject {
public:
    static void* operator new(std::size_t size) { return kSlab().allocate(size); }
    static void operator delete(void* piece, std::size_t size) noexcept { kSlab().release(piece, size); }
};

// For a standard container whose nodes belong with the actions and entries they describe.
template <class T>
struct SlabAllocator {
    static_assert(alignof(T) <= Slab::kGrain, "slab pieces are 16-byte aligned");
    using value_type = T;
    SlabAllocator() = default;
    template <class U>
    SlabAllocator(const SlabAllocator<U>&) noexcept {}  // NOLINT: rebinding is implicit by design
    T* allocate(std::size_t n) { return static_cast<T*>(Slab::actions().allocate(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { Slab::actions().release(p, n * sizeof(T)); }
    template <class U>
    bool operator==(const SlabAllocator<U>&) const noexcept { return true; }
};

// A list kept with the object that owns it (made right after it, it lies right after it).
template <class T>
using SlabVector = std::vector<T, SlabAllocator<T>>;

}  // namespace s2d
