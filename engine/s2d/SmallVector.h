#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "s2d/Slab.h"

namespace s2d {

// A list of plain values whose first N live inside it, so the object holding it reads them in
// the same line of memory; only a longer list takes a piece of the action slab. It is not copied
// or moved (its owner stays put).
template <class T, std::size_t N>
class SmallVector {
    static_assert(std::is_trivially_copyable_v<T>, "values are moved with memcpy");
    static_assert(N > 0);

public:
    SmallVector() = default;
    ~SmallVector() { releaseHeap(); }
    SmallVector(const SmallVector&) = delete;
    SmallVector& operator=(const SmallVector&) = delete;

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    T& operator[](std::size_t i) { return data_[i]; }
    const T& operator[](std::size_t i) const { return data_[i]; }
    T& front() { return data_[0]; }
    const T& front() const { return data_[0]; }
    T* begin() { return data_; }
    T* end() { return data_ + size_; }
    const T* begin() const { return data_; }
    const T* end() const { return data_ + size_; }

    void push_back(const T& value) {
        if (size_ == capacity_) grow();
        data_[size_++] = value;
    }
    // Removes [first, last), keeping the order of the rest.
    void erase(T* first, T* last) {
        std::memmove(first, last, static_cast<std::size_t>(end() - last) * sizeof(T));
        size_ -= static_cast<std::uint32_t>(last - first);
    }

private:
    void grow() {
        const std::uint32_t capacity = capacity_ * 2;
        T* bigger = SlabAllocator<T>().allocate(capacity);
        std::memcpy(bigger, data_, size_ * sizeof(T));
        releaseHeap();
        data_ = bigger;
        capacity_ = capacity;
    }
    void releaseHeap() {
        if (data_ != inline_) SlabAllocator<T>().deallocate(data_, capacity_);
    }

    T* data_ = inline_;
    std::uint32_t size_ = 0;
    std::uint32_t capacity_ = N;
    T inline_[N];
};

}  // namespace s2d
