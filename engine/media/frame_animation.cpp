/*
 * Steps a sprite through preloaded textures by elapsed time. start() remembers the sprite's
 * texture and shows the first frame, advance() picks the frame from the time and returns what it
 * did not use, and stop() may put the old texture back. On a target that is not a sprite the time
 * still runs but nothing is shown.
 */
#include "engine/media/frame_animation.h"

#include <cmath>
#include <limits>

#include "engine/core/log.h"
#include "engine/media/sprite.h"
#include "engine/media/texture.h"

namespace engine {

FrameAnimation* FrameAnimation::create(const std::vector<std::string>& pictures, float delayPerFrame, int loops,
                                       bool restoreFirstPicture) {
    auto* animation = new FrameAnimation();
    animation->autorelease();
    for (const std::string& picture : pictures) {
        if (Texture* texture = Texture::fromFile(picture)) {
            animation->pictures_.push_back(picture);
            animation->frames_.emplace_back(texture);
        }
    }
    if (animation->frames_.empty()) {
        logLine("frame animation: no picture of its list can be read");
        return nullptr;
    }
    animation->delay_ = delayPerFrame > 0 ? delayPerFrame : 1.0f / 60.0f;
    animation->loops_ = loops == 0 ? 1 : loops;
    animation->restore_ = restoreFirstPicture;
    // 3 loops of 4 frames at 0.1 s last 1.2 s.
    animation->duration_ = animation->loops_ < 0 ? std::numeric_limits<float>::infinity()
                                                 : float(animation->loops_) * animation->delay_ * float(animation->frames_.size());
    return animation;
}

bool FrameAnimation::done() const { return loops_ >= 0 && elapsed_ >= double(duration_); }

void FrameAnimation::start(Node* target) {
    Action::start(target);
    elapsed_ = 0;
    // Matches no frame, so show(0) sets the texture even on a restart.
    shown_ = size_t(-1);
    auto* sprite = dynamic_cast<Sprite*>(target);
    original_ = sprite ? sprite->texture() : nullptr;
    show(0);
}

void FrameAnimation::show(size_t frame) {
    if (frame == shown_) return;
    if (auto* sprite = dynamic_cast<Sprite*>(target_)) {
        sprite->setTexture(frames_[frame].get());
        shown_ = frame;
    }
}

double FrameAnimation::advance(double dt) {
    if (done()) return dt;
    elapsed_ += dt;
    double left = 0;
    if (loops_ >= 0 && elapsed_ >= double(duration_)) {
        left = elapsed_ - double(duration_);
        elapsed_ = duration_;
        // Shown by index because the modulo below would wrap at the very end: 1.2 / 0.1 is 12, and
        // 12 % 4 is the first frame.
        show(frames_.size() - 1);
        return left;
    }
    show(size_t(std::floor(elapsed_ / delay_)) % frames_.size());
    return left;
}

void FrameAnimation::stop() {
    if (restore_ && original_) {
        if (auto* sprite = dynamic_cast<Sprite*>(target_)) sprite->setTexture(original_.get());
    }
    // Lets go of the texture, so a second stop() restores nothing.
    original_.reset();
    Action::stop();
}

// The copy shares the textures but starts with no elapsed time and no remembered picture.
Action* FrameAnimation::clone() const {
    auto* copy = new FrameAnimation();
    copy->pictures_ = pictures_;
    copy->frames_ = frames_;
    copy->delay_ = delay_;
    copy->loops_ = loops_;
    copy->restore_ = restore_;
    copy->duration_ = duration_;
    return cloned(copy);
}

}  // namespace engine
