#pragma once
// A picture shown from its left edge up to a percentage of its width. Anchor (0.5, 0.5).

#include <string>

#include "engine/core/node.h"
#include "engine/core/object.h"

namespace engine {

class Texture;

class LoadingBar : public Node {
public:
    // An empty bar (nothing drawn) when the picture cannot be read; it still keeps its percent.
    static LoadingBar* create(const std::string& picture, float percent = 100);
    LoadingBar();  // create() is the way in
    ~LoadingBar() override;

    void setPercent(float percent);          // clamped to 0..100
    float percent() const { return percent_; }
    float percentValue() const override { return percent_; }
    std::string pictureName() const override { return picture_; }
    void draw(Painter& painter, const DrawState& state) override;

private:
    Ref<Texture> texture_;
    std::string picture_;
    float percent_ = 100;
};

}  // namespace engine
