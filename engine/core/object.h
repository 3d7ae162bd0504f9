#pragma once
// Counted ownership for every engine object.
//
// create() functions return a raw pointer already handed to the release pool, which gives up that
// claim after the current frame; whoever keeps the object (a parent node, a Ref<>) retains it.
// A non-owning reference is a WeakRef<>, which reads as none once the object is destroyed.

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

class Object;

// Shared between an object and its weak handles; cleared when the object is destroyed.
struct Lifeline {
    Object* target = nullptr;
};

class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    void retain() { ++count_; }
    void release();               // destroys the object when the count reaches zero
    Object* autorelease();        // the release pool gives up one count after the frame
    int32_t retainCount() const { return count_; }

    // For weak handles only.
    std::shared_ptr<Lifeline> lifeline();

private:
    int32_t count_ = 1;
    std::shared_ptr<Lifeline> lifeline_;
};

// Holds one count for the objects handed to it and gives them up when drained (after each frame).
class ReleasePool {
public:
    static ReleasePool& instance();
    void add(Object* object);
    void drain();
    size_t size() const { return pending_.size(); }
    // Whether a count of object is waiting for the next drain (a linear look: for checks only).
    bool holds(const Object* object) const;

private:
    std::vector<Object*> pending_;
};

// Strong, counted reference.
template <class T>
class Ref {
public:
    Ref() = default;
    // Counts go through Object itself, so a subclass's own retain() or release() can never stand in.
    Ref(T* p) : p_(p) { if (p_) static_cast<Object*>(p_)->retain(); }  // NOLINT: implicit on purpose
    Ref(const Ref& o) : Ref(o.p_) {}
    Ref(Ref&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
    template <class U>
    Ref(const Ref<U>& o) : Ref(static_cast<T*>(o.get())) {}
    ~Ref() { if (p_) static_cast<Object*>(p_)->release(); }
    Ref& operator=(Ref o) noexcept { std::swap(p_, o.p_); return *this; }

    T* get() const { return p_; }
    T* operator->() const { return p_; }
    T& operator*() const { return *p_; }
    explicit operator bool() const { return p_ != nullptr; }
    void reset() { Ref().swap(*this); }
    void swap(Ref& o) noexcept { std::swap(p_, o.p_); }

private:
    T* p_ = nullptr;
};

// Non-owning reference that reads as none once its object is gone.
template <class T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(T* p) { reset(p); }  // NOLINT: implicit on purpose
    void reset(T* p = nullptr) {
        if (p) {
            line_ = static_cast<Object*>(p)->lifeline();
            ptr_ = p;
        } else {
            line_.reset();
            ptr_ = nullptr;
        }
    }
    WeakRef& operator=(T* p) { reset(p); return *this; }

    // The object, or none when it was destroyed (or never set).
    T* get() const { return alive() ? ptr_ : nullptr; }
    // A counted reference for as long as the caller needs the object.
    Ref<T> lock() const { return Ref<T>(get()); }
    bool alive() const { return line_ && line_->target != nullptr; }
    explicit operator bool() const { return alive(); }

private:
    std::shared_ptr<Lifeline> line_;
    T* ptr_ = nullptr;
};

}  // namespace engine
