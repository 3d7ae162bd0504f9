#pragma once
// The guide hands that show a child what to do. At most one of each is on the effect layer; a
// hint asked for again is held back until 5 s pass without another hint.

#include <string>
#include <vector>

#include "engine/core/node.h"

enum HEADPOSITION {
    HEAD_CENTER = 8,
};

enum MOVEHEAD_REMOVE_STYLE {
    MOVEHEAD_REMOVE_NOW = 1,
};

class HeadManager {
public:
    static constexpr float kIdleSeconds = 5;
    static constexpr int kHandZ = 101;
    static HeadManager* getInstance();

    void addClickHead(engine::Node* node, HEADPOSITION position, const std::string& hint);
    void removeClickHead();
    void addGuideHead(engine::Node* node, HEADPOSITION position);
    void removeGuideHead();
    void addMoveHead(engine::Node* node, engine::Vec2 end, const std::string& hint);
    void addMoveHead(engine::Vec2 start, engine::Vec2 end, const std::string& hint);
    // The moving hand tracing a path once through world points, a segment each kTraceSegment
    // seconds, then gone; removeMoveHead and the screen switch remove it as the moving hand.
    void addTraceHead(const std::vector<engine::Vec2>& points);
    static constexpr float kTraceSegment = 0.4f;
    void removeMoveHead(MOVEHEAD_REMOVE_STYLE style);
    void addToolTime();

    const std::string& lastHint() const { return lastHint_; }
    void reset();

private:
    HeadManager() = default;
    void commonStart();
    void stopTimer();
    // Holds a repeated hint back; remembers a new one.
    void applyHintRule(engine::Node* hand, const std::string& hint);
    static engine::Vec2 pointOn(const engine::Node* node, HEADPOSITION position);

    engine::WeakRef<engine::Node> timerNode_;
    std::string lastHint_;
};
