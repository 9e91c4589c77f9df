/*
 * Wraps std::vector so that each stored pointer accounts for one retain() on its object, matched
 * by one release() when the pointer leaves. Adding retains before storing, and removing takes the
 * pointer out before releasing, so code run by a release finds the container already consistent.
 * Copies retain everything again, while moves and swaps carry the references along with the
 * pointers and touch no count.
 */
#pragma once
#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <type_traits>
#include <vector>

#include "s2d/Ref.h"

namespace s2d {

// A vector of reference-counted objects that holds one reference on each element it contains.
template <class T>
class Vector {
    static_assert(std::is_pointer_v<T>, "s2d::Vector holds pointers to Ref objects");

public:
    using iterator = typename std::vector<T>::iterator;
    using const_iterator = typename std::vector<T>::const_iterator;
    using reverse_iterator = typename std::vector<T>::reverse_iterator;
    using const_reverse_iterator = typename std::vector<T>::const_reverse_iterator;

    Vector() = default;
    Vector(std::initializer_list<T> items) { for (T item : items) pushBack(item); }
    Vector(const Vector& o) : items_(o.items_) { retainAll(); }
    Vector(Vector&& o) noexcept : items_(std::move(o.items_)) { o.items_.clear(); }
    ~Vector() { clear(); }
    Vector& operator=(const Vector& o) {
        if (this != &o) {
            // The copy retains the new elements before the old ones, swapped into it, are released
            // at the end of this block, so objects present in both vectors survive.
            Vector copy(o);
            swap(copy);
        }
        return *this;
    }
    Vector& operator=(Vector&& o) noexcept {
        if (this != &o) {
            clear();
            items_ = std::move(o.items_);
            o.items_.clear();
        }
        return *this;
    }
    void swap(Vector& o) noexcept { items_.swap(o.items_); }

    size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    void reserve(size_t n) { items_.reserve(n); }
    T at(size_t i) const { return items_.at(i); }
    // Unlike at(), which throws std::out_of_range, this does not check the index.
    T operator[](size_t i) const { return items_[i]; }
    T front() const { return items_.front(); }
    T back() const { return items_.back(); }
    bool contains(const T item) const { return std::find(items_.begin(), items_.end(), item) != items_.end(); }
    // Index of the first equal element, or -1.
    long getIndex(const T item) const {
        auto it = std::find(items_.begin(), items_.end(), item);
        return it == items_.end() ? -1 : static_cast<long>(it - items_.begin());
    }

    void pushBack(T item) {
        // Null is ignored without growing the vector. As insert and replace refuse it too, the
        // loops that retain or release need no null check.
        if (!item) return;
        item->retain();
        items_.push_back(item);
    }
    void insert(size_t index, T item) {
        if (!item) return;
        item->retain();
        // An index past the end is clamped: inserting at 10 into three elements appends at
        // position 3.
        items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(std::min(index, items_.size())), item);
    }
    void popBack() {
        if (items_.empty()) return;
        T last = items_.back();
        items_.pop_back();
        last->release();
    }
    // Removes the first equal element; false when there is none.
    bool eraseObject(const T item) {
        auto it = std::find(items_.begin(), items_.end(), item);
        if (it == items_.end()) return false;
        // The pointer is saved because erase() invalidates the iterator, and the release must come
        // after the removal.
        T found = *it;
        items_.erase(it);
        found->release();
        return true;
    }
    void erase(size_t index) {
        if (index >= items_.size()) return;
        T found = items_[index];
        items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
        found->release();
    }
    void replace(size_t index, T item) {
        if (index >= items_.size() || !item) return;
        // Retaining first matters when item is already the element at index: with a count of one,
        // releasing first would destroy the object about to be stored.
        item->retain();
        T old = items_[index];
        items_[index] = item;
        old->release();
    }
    void clear() {
        // The elements move to a local vector first, so a destructor that reaches back into this
        // container finds it empty rather than half released.
        std::vector<T> old;
        old.swap(items_);
        for (T item : old) item->release();
    }

    // Writing through a mutable iterator bypasses the counts: reordering elements keeps them
    // balanced, but overwriting one does not.
    iterator begin() { return items_.begin(); }
    iterator end() { return items_.end(); }
    const_iterator begin() const { return items_.begin(); }
    const_iterator end() const { return items_.end(); }
    reverse_iterator rbegin() { return items_.rbegin(); }
    reverse_iterator rend() { return items_.rend(); }
    const_reverse_iterator rbegin() const { return items_.rbegin(); }
    const_reverse_iterator rend() const { return items_.rend(); }
    const std::vector<T>& raw() const { return items_; }

private:
    void retainAll() { for (T item : items_) item->retain(); }
    std::vector<T> items_;
};

}  // namespace s2d
