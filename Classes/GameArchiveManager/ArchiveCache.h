#pragma once
#include <algorithm>
#include <vector>

#include "GameArchiveManager/ArchiveKeyTable.h"
#include "GameArchiveManager/ArchiveValue.h"

// A run's memory of one cached key: a slot per id (pair), each holding the not-read mark of
// its type until the key is first read or written. A slot equal to the mark is read again.
template <class T>
class ArchiveCache {
public:
    explicit ArchiveCache(ArchiveKey key)
        : key_(key),
          values_(static_cast<size_t>(ArchiveKeyTable::get(key).slotCount()), ArchiveCodec<T>::notReadMark()) {}

    ArchiveKey key() const { return key_; }
    int size() const { return static_cast<int>(values_.size()); }
    bool isRead(int slot) const { return !(values_[static_cast<size_t>(slot)] == ArchiveCodec<T>::notReadMark()); }
    T at(int slot) const { return values_[static_cast<size_t>(slot)]; }
    void set(int slot, const T& value) { values_[static_cast<size_t>(slot)] = value; }
    // Forgets every slot when the archive has rolled a scope back since the last call, so what
    // a rolled-back write left here is read again from the archive.
    void followRollbacks(int rollbackCount) {
        if (rollbackCount == seenRollbacks_) return;
        seenRollbacks_ = rollbackCount;
        std::fill(values_.begin(), values_.end(), ArchiveCodec<T>::notReadMark());
    }

private:
    ArchiveKey key_;
    std::vector<T> values_;
    int seenRollbacks_ = 0;
};
