/*
 * Records where the node has been in world space and draws those points as a ribbon. advance() is
 * scheduled from onEnter() to onExit(); it ages the points, drops expired ones and adds the
 * current place. visit() builds triangles from what remains. points_ is kept oldest first, and
 * both methods depend on that order.
 */
#include "engine/media/motion_streak.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/media/texture.h"
#include "engine/render/painter.h"

namespace engine {

namespace {

constexpr const char* kScheduleKey = "streak";

}  // namespace

// Defined here, where Texture is a complete type; the header only declares it for the Ref member.
MotionStreak::MotionStreak() = default;
MotionStreak::~MotionStreak() = default;

MotionStreak* MotionStreak::create(float fadeSeconds, float minSegment, float strokeWidth, Color3 color,
                                   const std::string& picture) {
    auto* streak = makeNode<MotionStreak>();
    // Kept above zero because visit() divides by it.
    streak->fade_ = fadeSeconds > 0 ? fadeSeconds : 0.001f;
    streak->minSegment_ = std::max(0.0f, minSegment);
    streak->stroke_ = std::max(0.0f, strokeWidth);
    streak->tint_ = color;
    streak->picture_ = picture;
    if (!picture.empty()) {
        streak->texture_ = Texture::fromFile(picture);
        if (!streak->texture_) logf("streak: picture %s missing; drawn in flat colour", picture.c_str());
    }
    return streak;
}

void MotionStreak::onEnter() {
    Node::onEnter();
    schedule(kScheduleKey, 0, [this](float dt) { advance(dt); });
}

void MotionStreak::onExit() {
    // The scheduled lambda holds a bare this, so it must not outlive the node's time in the scene.
    unschedule(kScheduleKey);
    Node::onExit();
}

void MotionStreak::advance(float dt) {
    for (Point& p : points_) p.age += dt;
    // remove_if keeps the order of the points that stay.
    points_.erase(std::remove_if(points_.begin(), points_.end(), [this](const Point& p) { return p.age >= fade_; }),
                  points_.end());
    Vec2 here = parent() ? parent()->toWorld(position()) : position();
    // A streak at rest ends up with a single fresh point, which visit() does not draw. A minimum
    // segment of 0 adds a point every frame.
    if (points_.empty() || here.distance(points_.back().world) >= minSegment_) points_.push_back({here, 0});
}

void MotionStreak::visit(Painter& painter, const DrawState& parent) {
    if (!visible() || points_.size() < 2 || stroke_ <= 0) return;
    DrawState state = drawStateUnder(parent);
    if (state.opacity == 0) return;
    // The ribbon lives in window space: its points are where the streak was, not where it is.
    std::vector<Vertex> strip;
    float half = stroke_ * 0.5f;
    // Gives the two ribbon corners at point i, set off at right angles to the line between its
    // neighbours; the end points use themselves as the missing neighbour. For points (0,0) and
    // (10,0) with stroke 10 the offset is (0,5). Coinciding neighbours have no direction, so the
    // offset falls back to vertical.
    auto edge = [&](size_t i) {
        Vec2 a = points_[i > 0 ? i - 1 : i].world, b = points_[i + 1 < points_.size() ? i + 1 : i].world;
        Vec2 d = b - a;
        float len = d.length();
        Vec2 n = len > 0 ? Vec2(-d.y / len, d.x / len) * half : Vec2(0, half);
        // Age 0.25 of a 1 second fade leaves 0.75, which at opacity 200 gives alpha 150.
        float life = 1 - points_[i].age / fade_;
        Color4 c{uint8_t(tint_.r * state.color.r / 255), uint8_t(tint_.g * state.color.g / 255),
                 uint8_t(tint_.b * state.color.b / 255), uint8_t(std::clamp(life, 0.0f, 1.0f) * state.opacity)};
        // The divisor is at least 1, as fewer than two points returned early.
        float u = float(i) / float(points_.size() - 1);
        return std::pair<Vertex, Vertex>{{points_[i].world + n, {u, 0}, c}, {points_[i].world - n, {u, 1}, c}};
    };
    auto previous = edge(0);
    for (size_t i = 1; i < points_.size(); ++i) {
        auto next = edge(i);
        // Two triangles per segment, so 3 points make 12 vertices.
        strip.insert(strip.end(), {previous.first, previous.second, next.second, previous.first, next.second, next.first});
        previous = next;
    }
    painter.drawTriangles(texture_.get(), strip.data(), int(strip.size()));
}

}  // namespace engine
