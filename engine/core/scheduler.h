#pragma once
// Interval call-backs bound to nodes, stepped by the director once a frame.
//
// Timing rules, which the game's timers rest on:
// - The first call comes after the delay (one interval when no delay is given), counted from the
//   frame after scheduling: a 0.05 s tick scheduled now fires on the third 1/60 s frame, never in
//   the frame in which it was scheduled.
// - A long frame fires once for every whole interval it spans, each call told the interval as its
//   elapsed time, and the remainder carries to the next frame. So a tick counter always equals the
//   elapsed time divided by the interval, however uneven the frames: one frame of 1 s with a
//   0.05 s interval makes 20 calls. (The director bounds a frame at Director::kMaxFrame.)
// - Interval 0 (or below a millisecond): one call a frame, told the frame's dt.
// - A target's schedules wait while it is paused or outside the running scene.
// - A call-back may unschedule itself or any other, schedule new ones (they start counting in the
//   next frame) or remove its node: nothing freed is touched.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/target_table.h"

namespace engine {

class Node;

class Scheduler {
public:
    static Scheduler& instance();

    // repeat < 0: forever; otherwise repeat calls after the first (0: a single call).
    // delay < 0: the first call one interval after scheduling. The same key replaces the old one.
    void schedule(Node* target, std::string_view key, float interval, std::function<void(float)> fn,
                  int repeat, float delay, bool paused);
    void unschedule(Node* target, std::string_view key);
    void unscheduleAll(Node* target);
    bool isScheduled(const Node* target, std::string_view key) const;
    void pauseTarget(Node* target);
    void resumeTarget(Node* target);

    // Marks the start of a frame: what is scheduled from now on starts counting next frame.
    void beginFrame() { ++generation_; }
    void update(float dt);
    void reset();

private:
    struct Entry {
        std::string key;
        double interval = 0;
        double delay = 0;
        double accumulated = 0;
        int64_t callsLeft = -1;  // < 0: forever
        bool first = true;
        bool removed = false;
        uint64_t generation = 0;
        std::function<void(float)> fn;
    };
    struct Element {
        Node* target = nullptr;
        bool paused = false;
        bool removed = false;
        std::vector<std::unique_ptr<Entry>> entries;  // stable addresses while call-backs add more
    };

    Entry* find(Element* e, std::string_view key) const;
    void advance(Entry& entry, double dt);
    void compact();

    TargetTable<Element> targets_;
    uint64_t generation_ = 1;
    bool updating_ = false;
};

}  // namespace engine
