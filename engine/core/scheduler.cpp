#include "engine/core/scheduler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/node.h"

namespace engine {

namespace {

// Shorter intervals would only multiply calls inside one frame; they mean "every frame".
constexpr double kMinInterval = 1e-3;

double sane(float seconds) { return std::isfinite(seconds) && seconds > 0 ? seconds : 0.0; }

}  // namespace

Scheduler& Scheduler::instance() {
    static Scheduler* s = new Scheduler();  // outlives every node destroyed at exit
    return *s;
}

Scheduler::Entry* Scheduler::find(Element* e, std::string_view key) const {
    if (!e) return nullptr;
    for (auto& entry : e->entries)
        if (!entry->removed && entry->key == key) return entry.get();
    return nullptr;
}

void Scheduler::schedule(Node* target, std::string_view key, float interval, std::function<void(float)> fn,
                         int repeat, float delay, bool paused) {
    if (!target || !fn) {
        logLine("scheduler: schedule without a node or a call-back ignored");
        return;
    }
    Element* e = targets_.findOrAdd(target);
    e->paused = paused;
    if (Entry* old = find(e, key)) old->removed = true;

    auto entry = std::make_unique<Entry>();
    entry->key = key;
    entry->interval = sane(interval);
    if (entry->interval < kMinInterval) entry->interval = 0;
    entry->delay = delay < 0 || !std::isfinite(delay) ? entry->interval : sane(delay);
    entry->callsLeft = repeat < 0 ? -1 : int64_t(repeat) + 1;
    entry->generation = generation_;
    entry->fn = std::move(fn);
    e->entries.push_back(std::move(entry));
}

void Scheduler::unschedule(Node* target, std::string_view key) {
    if (Entry* entry = find(targets_.find(target), key)) entry->removed = true;
    if (!updating_) compact();
}

void Scheduler::unscheduleAll(Node* target) {
    Element* e = targets_.detach(target);
    if (!e) return;
    for (auto& entry : e->entries) entry->removed = true;
    if (!updating_) compact();
}

bool Scheduler::isScheduled(const Node* target, std::string_view key) const {
    return find(targets_.find(target), key) != nullptr;
}

void Scheduler::pauseTarget(Node* target) {
    if (Element* e = targets_.find(target)) e->paused = true;
}

void Scheduler::resumeTarget(Node* target) {
    Element* e = targets_.find(target);
    if (!e || !e->paused) return;
    e->paused = false;
    // Time spent paused does not count, and a resume inside a frame counts from the next one.
    for (auto& entry : e->entries) entry->generation = generation_;
}

void Scheduler::advance(Entry& s, double dt) {
    s.accumulated += dt;
    int calls = 0;
    while (!s.removed) {
        double due = s.first ? s.delay : s.interval;
        double elapsed;
        if (due <= 0) {
            if (calls > 0) break;  // every frame means once a frame
            elapsed = dt;
            s.accumulated = 0;
        } else {
            if (s.accumulated + kTimeEpsilon < due) break;
            s.accumulated = std::max(0.0, s.accumulated - due);
            elapsed = due;
        }
        s.first = false;
        ++calls;
        if (s.callsLeft > 0 && --s.callsLeft == 0) s.removed = true;  // before the call, so it may reschedule its key
        s.fn(static_cast<float>(elapsed));
    }
}

void Scheduler::update(float dt) {
    double step = sane(dt);
    updating_ = true;
    const size_t targets = targets_.size();  // targets added by call-backs start next frame anyway
    for (size_t i = 0; i < targets; ++i) {
        Element* e = targets_.at(i);
        if (e->removed || e->paused) continue;
        // The node stays alive until its call-backs of this frame are done, even if one removes it.
        Ref<Node> hold(e->target);
        const size_t count = e->entries.size();
        for (size_t j = 0; j < count && !e->removed && !e->paused; ++j) {
            Entry& s = *e->entries[j];
            if (s.removed || s.generation == generation_) continue;
            advance(s, step);
        }
    }
    updating_ = false;
    compact();
}

void Scheduler::compact() {
    targets_.compact([](Element& e) {
        std::erase_if(e.entries, [](const auto& s) { return s->removed; });
        return e.entries.empty();
    });
}

void Scheduler::reset() {
    targets_.clear();
    updating_ = false;
}

}  // namespace engine
