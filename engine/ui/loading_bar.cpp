/*
 * Shows part of a picture by cutting the texture's source rectangle and the quad's width by the
 * same fraction, so the picture is uncovered rather than squeezed. create() loads the texture and
 * sizes the node to it; setPercent() only stores a number, which draw() reads.
 */
#include "engine/ui/loading_bar.h"

#include <algorithm>
#include <cmath>

#include "engine/media/texture.h"
#include "engine/render/painter.h"

namespace engine {

LoadingBar::LoadingBar() { setAnchor({0.5f, 0.5f}); }

LoadingBar::~LoadingBar() = default;

LoadingBar* LoadingBar::create(const std::string& picture, float percent) {
    auto* bar = makeNode<LoadingBar>();
    bar->picture_ = picture;
    bar->texture_ = Texture::fromFile(picture);
    if (bar->texture_) bar->setContentSize({float(bar->texture_->width()), float(bar->texture_->height())});
    bar->setPercent(percent);
    return bar;
}

void LoadingBar::setPercent(float percent) {
    // NaN fails both comparisons of clamp; it reads as empty.
    percent_ = std::isnan(percent) ? 0 : std::clamp(percent, 0.0f, 100.0f);
}

void LoadingBar::draw(Painter& painter, const DrawState& state) {
    if (!texture_ || state.opacity == 0 || percent_ <= 0) return;
    float fraction = percent_ / 100.0f;
    Size size = contentSize();
    Quad quad;
    quad.texture = texture_.get();
    // At 25 percent, a texture 200 wide gives a source 50 wide, drawn over a quarter of the
    // content width.
    quad.source = Rect(0, 0, float(texture_->width()) * fraction, float(texture_->height()));
    quad.size = {size.width * fraction, size.height};
    quad.world = state.world;
    quad.color = {state.color.r, state.color.g, state.color.b, state.opacity};
    painter.drawQuad(quad);
}

}  // namespace engine
