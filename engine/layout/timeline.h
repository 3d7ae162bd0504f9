#pragma once
// A layout file's timeline as an action on the node tree built from that file.
//
// Keys are in frames (the file's fps, 60). Tracks find their nodes by name path below the node the
// timeline runs on, when it starts. The timeline stays on its node after a play ends, so that code
// can fetch it by tag later and play a named animation; it never finishes by itself.
//
// Timing: the frame shown is the number of whole frames since the play began, so after n fixed
// steps of 1/60 s a 60 fps timeline shows frame from + n (once: held at the last frame; looping:
// every frame of the range shows once per cycle, then the first again).

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/actions/action.h"
#include "engine/core/object.h"
#include "engine/layout/layout_description.h"

namespace engine {

class Node;

class Timeline : public Action {
public:
    static Timeline* create(std::shared_ptr<const TimelineDescription> desc);

    // The whole timeline, frame 0 to its last frame. Shows frame 0 at once.
    void playFromStart(bool loop);
    // A named range; false (and a log line) when the file has no such animation.
    bool play(std::string_view animation, bool loop);
    // Shows one frame and stops there.
    void showFrame(int frame);
    // Shows the current frame on root at once. A timeline's first step comes with the next frame,
    // so without this a freshly built layout is drawn once with its untimed values.
    void showNow(Node* root);
    // Holds the frame being shown.
    void stopPlaying() { playing_ = false; }

    bool playing() const { return playing_; }
    bool looping() const { return loop_; }
    int currentFrame() const { return frame_; }
    int lastFrame() const { return desc_->duration; }
    float fps() const { return desc_->fps; }
    bool hasAnimation(std::string_view name) const { return findAnimation(name) != nullptr; }
    const std::vector<Animation>& animations() const { return desc_->animations; }
    // Called in the frame in which the last frame of the range is shown (every cycle when looping).
    void setLastFrameCallback(std::function<void()> fn) { onLastFrame_ = std::move(fn); }

    bool done() const override { return false; }
    void start(Node* target) override;
    double advance(double dt) override;
    void stop() override;
    Action* clone() const override;

private:
    explicit Timeline(std::shared_ptr<const TimelineDescription> desc);
    struct Binding {
        WeakRef<Node> node;
        int lastFrame = -1;  // last key frame applied in this cycle: a held value does not fight code
        int lastKey = -1;    // for stepped values: the key last applied
    };
    const Animation* findAnimation(std::string_view name) const;
    void begin(int from, int to, bool loop);
    void bind(bool reportMissing = true);
    void forgetApplied();
    int frameAt(long index) const;
    long lastFramesReached(long index) const;
    void applyFrame(int frame);
    void applyTrack(const Track& track, Binding& binding, int frame);

    std::shared_ptr<const TimelineDescription> desc_;
    std::vector<Binding> bindings_;  // one per track, bound on start
    std::function<void()> onLastFrame_;
    int from_ = 0, to_ = 0, frame_ = 0;
    bool loop_ = false, playing_ = false;
    double elapsed_ = 0;   // seconds since the play began
    long index_ = 0;       // whole frames since the play began
    long reached_ = 0;     // times the last frame was reached in this play
};

// The timeline of a layout file, not yet run on any node; none (logged) when the file cannot be
// loaded. A file without a timeline gives an empty one.
Timeline* loadTimeline(std::string_view path);

}  // namespace engine
