#pragma once
// A node whose whole subtree a tiled effect can act on. Without an effect it draws as a plain
// node. With one, the subtree is drawn into a window-sized picture, cut into a grid of tiles, and
// each tile drawn shrunk about its own centre by the effect's factor (0: gone, 1: whole).
//
// The tiled fade-out towards the top-right corner shrinks the tiles nearest the bottom-left first:
// at progress t a tile (column x, row y, from the bottom left) keeps the factor
// ((x + y) / ((columns + rows) t))^6, whole while that is 1 or more.

#include "engine/core/node.h"
#include "engine/core/object.h"

namespace engine {

class Action;
class Texture;

class GridNode : public Node {
public:
    static GridNode* create();
    GridNode();  // create() is the way in
    ~GridNode() override;

    // progress < 0: no effect.
    void setTiledFade(int columns, int rows, float progress);
    bool hasEffect() const { return progress_ >= 0; }
    // The factor of a tile at progress t, by the rule above.
    static float tileFactor(int column, int row, int columns, int rows, float t);

    void visit(Painter& painter, const DrawState& parent) override;

private:
    int columns_ = 1, rows_ = 1;
    float progress_ = -1;
    Ref<Texture> target_;
};

namespace act {
// The tiled fade-out towards the top-right corner on a grid node (no effect on other nodes).
Action* tiledFadeOutTopRight(float seconds, int columns, int rows);
}  // namespace act

}  // namespace engine
