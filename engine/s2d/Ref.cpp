/*
 * Keeps a count in each object and a program-wide tally of the living ones. Queuing with
 * autorelease adds no reference, so the pool's later release spends one the caller already had.
 * Releases made while the pool drains may queue more objects, and these land in the other buffer.
 */
#include "s2d/Ref.h"

#include <algorithm>
#include <atomic>

#include "s2d/Assert.h"

namespace s2d {

namespace {
std::atomic<size_t> g_liveRefs{0};
}

Ref::Ref() { ++g_liveRefs; }

Ref::~Ref() { --g_liveRefs; }

size_t Ref::liveCount() { return g_liveRefs.load(); }

void Ref::retain() {
    S2D_ASSERT(referenceCount_ > 0);
    ++referenceCount_;
}

void Ref::release() {
    if (!S2D_ASSERT(referenceCount_ > 0)) return;
    if (--referenceCount_ == 0) delete this;
}

Ref* Ref::autorelease() {
    AutoreleasePool::getInstance()->addObject(this);
    return this;
}

AutoreleasePool* AutoreleasePool::getInstance() {
    static AutoreleasePool pool;
    return &pool;
}

// Duplicates are kept: an object queued twice is released twice.
void AutoreleasePool::addObject(Ref* object) {
    if (object) objects_.push_back(object);
}

void AutoreleasePool::clear() {
    // Swap into a kept buffer so steady-state frames do not allocate.
    draining_.swap(objects_);
    for (Ref* object : draining_) object->release();
    draining_.clear();
}

bool AutoreleasePool::contains(const Ref* object) const {
    return std::find(objects_.begin(), objects_.end(), object) != objects_.end();
}

}  // namespace s2d
