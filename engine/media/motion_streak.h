#pragma once
// A fading trail behind a moving node: the streak samples its own world position every frame,
// keeps a point when it moved at least the minimum segment, and draws a ribbon of the stroke
// width through the points, each fading out over the fade time. Move the streak to move the trail.

#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/node.h"
#include "engine/core/object.h"

namespace engine {

class Texture;

class MotionStreak : public Node {
public:
    // A missing picture draws the ribbon in flat colour (and logs the name).
    static MotionStreak* create(float fadeSeconds, float minSegment, float strokeWidth, Color3 color,
                                const std::string& picture);
    MotionStreak();  // create() is the way in
    ~MotionStreak() override;

    size_t pointCount() const { return points_.size(); }
    void advance(float dt);  // the per-frame step; the schedule calls it
    void reset() { points_.clear(); }

    void onEnter() override;
    void onExit() override;
    void visit(Painter& painter, const DrawState& parent) override;
    std::string pictureName() const override { return picture_; }

private:
    struct Point {
        Vec2 world;
        float age;
    };
    float fade_ = 1, minSegment_ = 1, stroke_ = 10;
    Color3 tint_;
    std::string picture_;
    Ref<Texture> texture_;
    std::vector<Point> points_;
};

}  // namespace engine
