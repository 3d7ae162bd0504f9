#pragma once
// Drives every running action; the director steps it once a frame.
//
// Targets are stepped in the order in which they first ran an action, and each target's actions
// in the order they were run, so every run of a script is the same run.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/target_table.h"

namespace engine {

class Action;
class Node;

class ActionManager {
public:
    static ActionManager& instance();
    // Retains the action. Paused targets (paused, or not in the running scene) wait.
    void add(Action* action, Node* target, bool paused);
    // Only from that target's actions when one is given.
    void remove(Action* action, const Node* target = nullptr);
    void removeByTag(int tag, Node* target);
    void removeAll(Node* target);
    Action* byTag(int tag, const Node* target) const;
    int count(const Node* target) const;
    void pauseTarget(Node* target);
    void resumeTarget(Node* target);

    // Marks the start of a frame: actions run from now on take their first step next frame.
    void beginFrame() { ++generation_; }
    void update(float dt);
    void reset();

private:
    struct Entry {
        Action* action = nullptr;  // none once removed
        bool started = false;
        uint64_t generation = 0;
    };
    struct Element {
        Node* target = nullptr;
        bool paused = false;
        bool removed = false;
        std::vector<Entry> entries;
    };

    void drop(Entry& entry);
    void compact();

    TargetTable<Element> targets_;
    uint64_t generation_ = 1;
    bool updating_ = false;
};

}  // namespace engine
