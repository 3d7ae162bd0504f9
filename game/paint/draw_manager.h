#pragma once
// Reveal painting: every brush step copies the paint picture, inside the brush and along the path
// from the previous brush position, into the working copy of the initial picture. Each painted
// sprite is given a texture of its own once, showing the working picture itself; refreshes then
// send it only the rectangle painted since.

#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/object.h"
#include "engine/media/sprite.h"
#include "engine/media/texture.h"
#include "game/paint/draw_copy_manager.h"

class DrawManager final : public DrawCopyManager {
public:
    static DrawManager* getInstance();

    // Starts a stroke at a touch location in world space.
    void onDrawBegan(engine::Vec2 point);
    // One brush step on sprite from the last point to point (world space), revealing the paint
    // file into the working copy of the initial file.
    void onDrawImage(engine::Sprite* sprite, engine::Vec2 point, const std::string& initFile,
                     const std::string& drawFile, DRAWTYPE type, int32_t radius, bool isAuto);
    // Ends a stroke: whatever it painted since the last refresh is shown now.
    void onDrawEnd();
    // Forgets what was painted on the working picture of file. The sprite showing it keeps its
    // texture until its tool gives it a fresh one.
    void onClearDrawImage(const std::string& file);
    // A new launch in the same process: the pictures are decoded afresh and nothing this run
    // painted shows on the next.
    void reset();

private:
    DrawManager() = default;
    ~DrawManager() = delete;

    // The rectangles of a step from -> to, in node space.
    void addStepRects(engine::Vec2 from, engine::Vec2 to);
    void onShowPainting(engine::Sprite* sprite);
    void onRefreshTexture();
    // Columns [left, right] of rows [top, bottom] (top first) of picture were painted: every
    // texture showing it is behind there.
    void markBehind(const engine::Image* picture, int32_t left, int32_t top, int32_t right, int32_t bottom);

    // A sprite's own texture of a working picture, and the rectangle it has not been sent yet.
    struct Shown {
        engine::WeakRef<engine::Sprite> sprite;
        const engine::Image* picture = nullptr;
        engine::Ref<engine::Texture> texture;
        int32_t left = INT32_MAX, top = INT32_MAX, right = INT32_MIN, bottom = INT32_MIN;
    };
    std::vector<Shown> shown_;

    engine::Vec2 lastPoint_;
    // Painting not on screen yet: the sprite that shows it and its working picture.
    bool unshown_ = false;
    engine::WeakRef<engine::Sprite> unshownSprite_;
    engine::Image* unshownImage_ = nullptr;
};
