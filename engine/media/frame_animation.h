#pragma once
// A sprite shown through a list of pictures, one delay each, a number of times or forever. When
// it stops (finished, stopped, or its node cleaned up) it can put back the picture the sprite had
// before it started.

#include <string>
#include <vector>

#include "engine/actions/action.h"
#include "engine/core/object.h"

namespace engine {

class Texture;

class FrameAnimation : public Action {
public:
    static constexpr int kForever = -1;
    // Pictures that cannot be read are logged and left out; none when none can be read.
    static FrameAnimation* create(const std::vector<std::string>& pictures, float delayPerFrame, int loops,
                                  bool restoreFirstPicture);

    bool done() const override;
    void start(Node* target) override;
    double advance(double dt) override;
    void stop() override;
    Action* clone() const override;

private:
    FrameAnimation() = default;
    void show(size_t frame);

    std::vector<std::string> pictures_;
    std::vector<Ref<Texture>> frames_;
    float delay_ = 0.1f;
    int loops_ = 1;
    bool restore_ = false;
    double elapsed_ = 0;
    size_t shown_ = size_t(-1);
    Ref<Texture> original_;
};

namespace act {
inline Action* frames(const std::vector<std::string>& pictures, float delayPerFrame, int loops, bool restore) {
    return FrameAnimation::create(pictures, delayPerFrame, loops, restore);
}
}  // namespace act

}  // namespace engine
