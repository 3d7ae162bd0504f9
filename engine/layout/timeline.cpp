/*
 * Plays a layout's keyframed tracks on a node tree. begin() sets the frame range and resets the
 * clock, start() resolves track paths to nodes, and advance() turns elapsed seconds into a frame
 * index, maps it into the range and applies the tracks when the frame changes. bindings_ runs
 * parallel to the description's tracks, so bind() must fill it before applyFrame() has any effect.
 */
#include "engine/layout/timeline.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/layout/layout_cache.h"
#include "engine/media/sprite.h"

namespace engine {
namespace {

// Fixed steps of 1/60 s summed in floating point land a hair below the whole frame now and then.
constexpr double kFrameSlack = 1e-3;

float eased(Ease ease, float t) {
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::Step: return 0;
    case Ease::In: return t * t;
    case Ease::Out: return t * (2 - t);
    case Ease::InOut: return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
    case Ease::BackIn: return easeBackIn(t);
    case Ease::BackOut: return easeBackOut(t);
    }
    return t;
}

// The clamp comes before the narrowing cast, or an interpolated 260 would wrap to 4.
uint8_t toByte(float v) {
    return static_cast<uint8_t>(std::clamp(std::lround(v), 0L, 255L));
}

// An empty path is the root itself; "a/b" takes child a, then its child b, and the first missing
// name ends the walk with null.
Node* findByPath(Node* root, std::string_view path) {
    Node* node = root;
    while (node && !path.empty()) {
        size_t slash = path.find('/');
        node = node->childByName(path.substr(0, slash));
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return node;
}

}  // namespace

Timeline* Timeline::create(std::shared_ptr<const TimelineDescription> desc) {
    if (!desc) return nullptr;
    auto* t = new Timeline(std::move(desc));
    t->autorelease();
    return t;
}

Timeline::Timeline(std::shared_ptr<const TimelineDescription> desc) : desc_(std::move(desc)) {
    duration_ = desc_->duration / desc_->fps;
    to_ = desc_->duration;
}

Timeline* loadTimeline(std::string_view path) {
    auto desc = LayoutCache::instance().get(path);
    return desc ? Timeline::create(desc->timeline) : nullptr;
}

const Animation* Timeline::findAnimation(std::string_view name) const {
    for (const Animation& a : desc_->animations) {
        if (a.name == name) return &a;
    }
    return nullptr;
}

void Timeline::playFromStart(bool loop) {
    begin(0, desc_->duration, loop);
}

bool Timeline::play(std::string_view animation, bool loop) {
    const Animation* a = findAnimation(animation);
    // An unknown name returns before begin(), so the current play goes on undisturbed.
    if (!a) {
        logLine("timeline \"" + desc_->source + "\": no animation \"" + std::string(animation) + "\"");
        return false;
    }
    begin(a->from, a->to, loop);
    return true;
}

void Timeline::showFrame(int frame) {
    begin(frame, frame, false);
    playing_ = false;
}

void Timeline::begin(int from, int to, bool loop) {
    from_ = from;
    to_ = to;
    loop_ = loop;
    playing_ = true;
    elapsed_ = 0;
    index_ = 0;
    reached_ = 0;
    frame_ = from;
    // Without this, replaying from the frame already shown would be skipped by the lastFrame test
    // in applyTrack(), leaving whatever other code had set since.
    forgetApplied();
    if (target_) applyFrame(frame_);
}

void Timeline::start(Node* target) {
    Action::start(target);
    bind();
    if (playing_) {
        forgetApplied();
        applyFrame(frame_);
    }
}

void Timeline::stop() {
    bindings_.clear();
    Action::stop();
}

void Timeline::showNow(Node* root) {
    if (!root || target_) return;  // once running, the timeline shows its frames itself
    // target_ is borrowed because bind() searches below it; it and the bindings are dropped again
    // so that the timeline still counts as not started.
    target_ = root;
    bind(false);  // what is missing is reported once, when the timeline starts
    applyFrame(frame_);
    bindings_.clear();
    target_ = nullptr;
}

void Timeline::bind(bool reportMissing) {
    bindings_.assign(desc_->tracks.size(), {});
    for (size_t i = 0; i < desc_->tracks.size(); ++i) {
        const Track& track = desc_->tracks[i];
        Node* node = findByPath(target_, track.path);
        std::string where = "timeline \"" + desc_->source + "\": tracks[" + std::to_string(i) + "]: ";
        if (!node) {
            if (reportMissing) logLine(where + "no node \"" + track.path + "\"");
        } else if (track.property == TrackProperty::Picture && !dynamic_cast<Sprite*>(node)) {
            if (reportMissing) logLine(where + "\"" + track.path + "\" is not a sprite");
        } else {
            // A track that fails either check keeps a null node, which applyTrack() skips, so the
            // other tracks still run.
            bindings_[i].node = node;
        }
    }
}

void Timeline::forgetApplied() {
    for (Binding& b : bindings_) b.lastFrame = b.lastKey = -1;
}

int Timeline::frameAt(long index) const {
    long span = to_ - from_;
    // Both ends are shown, so a cycle has span + 1 frames: for 10 to 14, index 5 gives 10 when
    // looping and 14 when held.
    if (loop_) return from_ + static_cast<int>(index % (span + 1));
    return from_ + static_cast<int>(std::min(index, span));
}

// How many times frame index k with k mod (span + 1) == span lies in [0, index].
long Timeline::lastFramesReached(long index) const {
    long span = to_ - from_;
    if (index < span) return 0;
    // With a span of 4, looping indexes 4 to 8 give 1 and index 9 gives 2.
    return loop_ ? (index - span) / (span + 1) + 1 : 1;
}

double Timeline::advance(double dt) {
    if (!playing_ || !target_) return 0;
    elapsed_ += dt;
    // The index comes from the total time, so dropped fractions do not build up step by step:
    // 2.9999 frames plus the slack counts as 3.
    long index = static_cast<long>(std::floor(elapsed_ * desc_->fps + kFrameSlack));
    // A new cycle must write held values again. index_ still has the previous step's value here,
    // so the test comes before it is overwritten.
    if (loop_ && index / (to_ - from_ + 1) != index_ / (to_ - from_ + 1)) forgetApplied();
    index_ = index;
    int frame = frameAt(index_);
    if (frame != frame_) {
        frame_ = frame;
        applyFrame(frame_);
    }
    long reached = lastFramesReached(index_);
    if (reached == reached_) return 0;
    reached_ = reached;
    // Cleared before the call-back, so a play started inside it is not stopped again.
    if (!loop_) playing_ = false;
    if (onLastFrame_) {
        // The call-back may stop this timeline or remove its node; keep it alive until it returns
        // and touch nothing after.
        Ref<Timeline> keep(this);
        // Run from a copy, since the call-back may replace onLastFrame_ while it is executing.
        auto fn = onLastFrame_;
        fn();
    }
    return 0;
}

void Timeline::applyFrame(int frame) {
    for (size_t i = 0; i < bindings_.size(); ++i) applyTrack(desc_->tracks[i], bindings_[i], frame);
}

void Timeline::applyTrack(const Track& track, Binding& binding, int frame) {
    Node* node = binding.node.get();
    const auto& keys = track.keys;
    // Before its first key a property is the node's own; after its last key it holds, applied once.
    if (!node || frame < keys.front().frame) return;
    int at = std::min(frame, keys.back().frame);
    if (at == binding.lastFrame) return;
    binding.lastFrame = at;

    // upper_bound finds the first key after at, so k is the last key at or before it: with keys at
    // 0, 10 and 20, frame 15 gives k = 1. Keys must be sorted by frame; the early return above
    // keeps k from falling below 0.
    size_t k = std::upper_bound(keys.begin(), keys.end(), at, [](int f, const Keyframe& key) { return f < key.frame; }) -
               keys.begin() - 1;
    const Keyframe& a = keys[k];
    const Keyframe* b = k + 1 < keys.size() ? &keys[k + 1] : nullptr;
    float t = 0;
    if (b && a.ease != Ease::Step && at > a.frame) t = eased(a.ease, float(at - a.frame) / float(b->frame - a.frame));
    auto value = [&](int i) { return b ? a.v[i] + (b->v[i] - a.v[i]) * t : a.v[i]; };

    switch (track.property) {
    case TrackProperty::Position: node->setPosition(value(0), value(1)); break;
    case TrackProperty::Scale: node->setScale(value(0), value(1)); break;
    case TrackProperty::Rotation: node->setRotation(value(0)); break;
    case TrackProperty::Opacity: node->setOpacity(toByte(value(0))); break;
    case TrackProperty::Color: node->setColor({toByte(value(0)), toByte(value(1)), toByte(value(2))}); break;
    case TrackProperty::Visible:
    case TrackProperty::Picture:
        // Stepped values change only at their keys; a picture is not looked up again every frame.
        if (int(k) == binding.lastKey) break;
        binding.lastKey = int(k);
        if (track.property == TrackProperty::Visible) node->setVisible(a.v[0] != 0);
        else static_cast<Sprite*>(node)->setPicture(a.picture);
        break;
    }
}

Action* Timeline::clone() const {
    // The copy shares the description but not the clock or the bindings: it begins again at from_
    // and binds to its own target in start().
    auto* copy = new Timeline(desc_);
    copy->onLastFrame_ = onLastFrame_;
    copy->from_ = from_;
    copy->to_ = to_;
    copy->frame_ = from_;
    copy->loop_ = loop_;
    copy->playing_ = playing_;
    return cloned(copy);
}

}  // namespace engine
