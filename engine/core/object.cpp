#include "engine/core/object.h"

#include <cassert>

#include "engine/core/log.h"
#include "engine/core/ownership_fault.h"

namespace engine {

Object::~Object() {
    if (lifeline_) lifeline_->target = nullptr;
}

void Object::release() {
    // A count below one means someone released a claim they never held; leaking is safer than
    // freeing memory that another owner still reads.
    if (count_ <= 0) {
        logLine("object: release of an object that holds no count");
        ownershipFault();
        return;
    }
    if (--count_ == 0) {
        // The pool's claim is still to come: the frame's end would release freed memory.
        if (kOwnershipFaultsAbort && ReleasePool::instance().holds(this)) {
            logLine("object: released to nothing while the release pool still holds a count");
            ownershipFault();
        }
        delete this;
    }
}

Object* Object::autorelease() {
    ReleasePool::instance().add(this);
    return this;
}

std::shared_ptr<Lifeline> Object::lifeline() {
    if (!lifeline_) {
        lifeline_ = std::make_shared<Lifeline>();
        lifeline_->target = this;
    }
    return lifeline_;
}

ReleasePool& ReleasePool::instance() {
    static ReleasePool* pool = new ReleasePool();  // outlives every object released at exit
    return *pool;
}

void ReleasePool::add(Object* object) {
    if (object) pending_.push_back(object);
}

bool ReleasePool::holds(const Object* object) const {
    for (const Object* o : pending_)
        if (o == object) return true;
    return false;
}

void ReleasePool::drain() {
    // A destructor may create and autorelease new objects; those belong to the next drain, so
    // every drain ends in bounded time.
    std::vector<Object*> batch;
    batch.swap(pending_);
    for (Object* o : batch) o->release();
}

}  // namespace engine
