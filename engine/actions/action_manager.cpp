#include "engine/actions/action_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/action.h"
#include "engine/core/log.h"
#include "engine/core/node.h"

namespace engine {

ActionManager& ActionManager::instance() {
    static ActionManager* m = new ActionManager();  // outlives every node destroyed at exit
    return *m;
}

void ActionManager::add(Action* action, Node* target, bool paused) {
    if (!action || !target) {
        logLine("actions: run without an action or a node ignored");
        return;
    }
    Element* e = targets_.findOrAdd(target);
    e->paused = paused;
    action->retain();
    action->managed_ = true;
    e->entries.push_back({action, false, generation_});
}

void ActionManager::drop(Entry& entry) {
    Action* a = std::exchange(entry.action, nullptr);
    if (!a) return;
    a->managed_ = false;
    if (entry.started) a->stop();
    a->release();
}

void ActionManager::remove(Action* action, const Node* target) {
    if (!action || !action->managed_) return;
    for (size_t i = 0; i < targets_.size(); ++i) {
        Element* e = targets_.at(i);
        if (e->removed || (target && e->target != target)) continue;
        for (Entry& entry : e->entries) {
            if (entry.action == action) {
                drop(entry);
                if (!updating_) compact();
                return;
            }
        }
    }
}

void ActionManager::removeByTag(int tag, Node* target) {
    Element* e = targets_.find(target);
    if (!e) return;
    for (Entry& entry : e->entries) {
        if (entry.action && entry.action->tag() == tag) {
            drop(entry);
            break;
        }
    }
    if (!updating_) compact();
}

void ActionManager::removeAll(Node* target) {
    Element* e = targets_.detach(target);
    if (!e) return;
    // Stopping may run code that adds to this very list; index, never iterate by reference.
    for (size_t i = 0; i < e->entries.size(); ++i) drop(e->entries[i]);
    if (!updating_) compact();
}

Action* ActionManager::byTag(int tag, const Node* target) const {
    if (Element* e = targets_.find(target))
        for (const Entry& entry : e->entries)
            if (entry.action && entry.action->tag() == tag) return entry.action;
    return nullptr;
}

int ActionManager::count(const Node* target) const {
    Element* e = targets_.find(target);
    if (!e) return 0;
    return static_cast<int>(std::count_if(e->entries.begin(), e->entries.end(),
                                          [](const Entry& entry) { return entry.action != nullptr; }));
}

void ActionManager::pauseTarget(Node* target) {
    if (Element* e = targets_.find(target)) e->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    Element* e = targets_.find(target);
    if (!e || !e->paused) return;
    e->paused = false;
    // Paused time does not count, and a resume inside a frame takes effect from the next one.
    for (Entry& entry : e->entries) entry.generation = generation_;
}

void ActionManager::update(float dt) {
    const double step = std::isfinite(dt) && dt > 0 ? dt : 0.0;
    updating_ = true;
    const size_t targets = targets_.size();
    for (size_t i = 0; i < targets; ++i) {
        Element* e = targets_.at(i);
        if (e->removed || e->paused) continue;
        // Counts on the node and the action for the length of the step: a call-back may remove
        // the node from the tree or stop the action, and both must outlive the step.
        Ref<Node> holdNode(e->target);
        const size_t count = e->entries.size();
        for (size_t j = 0; j < count && !e->removed && !e->paused; ++j) {
            if (!e->entries[j].action || e->entries[j].generation == generation_) continue;
            Ref<Action> hold(e->entries[j].action);
            if (!e->entries[j].started) {
                e->entries[j].started = true;
                hold->start(e->target);
            }
            hold->advance(step);
            // Re-read the entry: call-backs may have grown the list or dropped this action.
            Entry& entry = e->entries[j];
            if (entry.action == hold.get() && hold->done()) drop(entry);
        }
    }
    updating_ = false;
    compact();
}

void ActionManager::compact() {
    targets_.compact([](Element& e) {
        std::erase_if(e.entries, [](const Entry& entry) { return entry.action == nullptr; });
        return e.entries.empty();
    });
}

void ActionManager::reset() {
    for (size_t i = 0; i < targets_.size(); ++i)
        for (Entry& entry : targets_.at(i)->entries) drop(entry);
    targets_.clear();
    updating_ = false;
}

}  // namespace engine
