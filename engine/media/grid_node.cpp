/*
 * Draws a node's subtree into an off-screen texture and then paints that texture tile by tile,
 * each tile scaled by tileFactor(). The timed action at the end drives the effect by calling
 * setTiledFade() with its progress, which visit() reads at the next drawing.
 */
#include "engine/media/grid_node.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/actions/action.h"
#include "engine/core/director.h"
#include "engine/media/texture.h"
#include "engine/render/painter.h"
#include "engine/render/render_device.h"
#include "engine/render/sdl_painter.h"

namespace engine {

GridNode::GridNode() = default;
GridNode::~GridNode() = default;

GridNode* GridNode::create() { return makeNode<GridNode>(); }

void GridNode::setTiledFade(int columns, int rows, float progress) {
    // At least 1, since visit() divides by both.
    columns_ = std::max(1, columns);
    rows_ = std::max(1, rows);
    progress_ = progress;
}

// On a 4 by 3 grid at t = 0.5, n is 3.5: tile (1, 1) keeps (2 / 3.5)^6, about 0.03, and tile (2,
// 2) is whole. At t = 0 the early return avoids dividing by zero.
float GridNode::tileFactor(int column, int row, int columns, int rows, float t) {
    float n = float(columns + rows) * t;
    if (n <= 0) return 1;
    return std::min(1.0f, std::pow(float(column + row) / n, 6.0f));
}

void GridNode::visit(Painter& painter, const DrawState& parent) {
    auto& device = RenderDevice::instance();
    if (!hasEffect() || !visible() || !device.ready()) {
        Node::visit(painter, parent);
        return;
    }
    int w = device.width(), h = device.height();
    if (!target_ || target_->width() != w || target_->height() != h || !target_->sdlTexture()) {
        target_ = Texture::createTarget(w, h);
        if (!target_) return;
    }
    // The subtree as it would be drawn, into a picture of its own.
    SDL_Renderer* renderer = device.renderer();
    // Kept and put back afterwards, since this node may itself be drawn inside another grid's
    // picture.
    SDL_Texture* previous = SDL_GetRenderTarget(renderer);
    SDL_SetRenderTarget(renderer, target_->sdlTexture());
    // Cleared to transparent, so what lies behind the node shows wherever the subtree draws
    // nothing.
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_RenderClear(renderer);
    {
        SdlPainter inner(renderer, w, h);
        Node::visit(inner, parent);
    }
    SDL_SetRenderTarget(renderer, previous);

    float tw = float(w) / float(columns_), th = float(h) / float(rows_);
    for (int x = 0; x < columns_; ++x) {
        for (int y = 0; y < rows_; ++y) {
            float f = tileFactor(x, y, columns_, rows_, progress_);
            if (f <= 0) continue;
            Quad quad;
            quad.texture = target_.get();
            // Rows count from the bottom but the source from the top: with h = 600 and 3 rows, row
            // 0 starts at 600 - 200 = 400.
            quad.source = Rect(x * tw, float(h) - (y + 1) * th, tw, th);
            quad.size = {tw * f, th * f};
            quad.world = {1, 0, 0, 1, (x + 0.5f) * tw - quad.size.width / 2, (y + 0.5f) * th - quad.size.height / 2};
            painter.drawQuad(quad);
        }
    }
}

namespace {

class TiledFadeOut : public TimedAction {
public:
    TiledFadeOut(float seconds, int columns, int rows) : TimedAction(seconds), columns_(columns), rows_(rows) {}
    void update(float t) override {
        // The clamp keeps t from going below 0, which would mean no effect.
        if (auto* grid = dynamic_cast<GridNode*>(target_)) grid->setTiledFade(columns_, rows_, std::clamp(t, 0.0f, 1.0f));
    }
    Action* clone() const override { return cloned(new TiledFadeOut(duration_, columns_, rows_)); }

private:
    int columns_, rows_;
};

}  // namespace

namespace act {
Action* tiledFadeOutTopRight(float seconds, int columns, int rows) {
    auto* a = new TiledFadeOut(seconds, columns, rows);
    a->autorelease();
    return a;
}
}  // namespace act

}  // namespace engine
