#pragma once
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace s2d {

// Intrusive reference count. A new object holds one reference (its creator's); `release` of the
// last one deletes it at once. `autorelease` hands that reference to the release pool, which
// drops it at the end of the frame.
class Ref {
public:
    void retain();
    void release();
    Ref* autorelease();
    unsigned int getReferenceCount() const { return referenceCount_; }

    // Objects alive right now, for tests that count leaks (a payload posted with no receiver).
    static size_t liveCount();

protected:
    Ref();
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

public:
    virtual ~Ref();

private:
    unsigned int referenceCount_ = 1;
};

// The end-of-frame pool: every hand-over is one release when the pool drains.
class AutoreleasePool {
public:
    static AutoreleasePool* getInstance();

    void addObject(Ref* object);
    // Releases what was handed over before the call; objects handed over while draining wait.
    void clear();
    size_t size() const { return objects_.size(); }
    bool contains(const Ref* object) const;

private:
    AutoreleasePool() = default;
    std::vector<Ref*> objects_;
    std::vector<Ref*> draining_;
};

// Holds one reference for its lifetime.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(T* object) : object_(object) { if (object_) object_->retain(); }  // NOLINT: implicit by design
    RefPtr(const RefPtr& o) : RefPtr(o.object_) {}
    RefPtr(RefPtr&& o) noexcept : object_(std::exchange(o.object_, nullptr)) {}
    ~RefPtr() { if (object_) object_->release(); }
    RefPtr& operator=(RefPtr o) noexcept { std::swap(object_, o.object_); return *this; }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    explicit operator bool() const { return object_ != nullptr; }
    void reset(T* object = nullptr) { *this = RefPtr(object); }

private:
    T* object_ = nullptr;
};

// Holds a reference on the callee of a dispatched call for its duration, so an object that
// removes itself inside its own handler is destroyed right after the handler returns. An object
// already being destroyed (count 0) is not touched.
class RefGuard {
public:
    explicit RefGuard(Ref* object) : object_(object && object->getReferenceCount() > 0 ? object : nullptr) {
        if (object_) object_->retain();
    }
    ~RefGuard() { if (object_) object_->release(); }
    RefGuard(const RefGuard&) = delete;
    RefGuard& operator=(const RefGuard&) = delete;

private:
    Ref* object_;
};

// The factory convention of every engine and game class: allocate, run `init(args...)`, hand the
// object to the release pool; a failed init deletes the half-built object and gives null.
// The tail of every factory: hands a newly initialised object to the release pool, or deletes
// it and answers null when its initialisation failed.
template <class T>
T* handOver(T* object, bool initialised) {
    if (!initialised) {
        delete object;
        return nullptr;
    }
    object->autorelease();
    return object;
}

template <class T, class... Args>
T* create(Args&&... args) {
    T* object = new T();
    return handOver(object, object->init(std::forward<Args>(args)...));
}

}  // namespace s2d
