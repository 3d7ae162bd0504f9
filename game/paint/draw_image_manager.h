#pragma once
// The pictures of painting: the caches of working and paint pictures, the brush settings, and the
// clipping every combining mode shares.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/media/image.h"
#include "game/paint/draw_rect.h"
#include "game/paint/draw_type.h"

class DrawImageManager {
public:
    virtual engine::Image* getInitImage() const { return initImage_; }
    virtual void setInitImage(engine::Image* image) { initImage_ = image; }
    virtual engine::Image* getDrawImage() const { return drawImage_; }
    virtual void setDrawImage(engine::Image* image) { drawImage_ = image; }
    virtual bool getIsAuto() const { return isAuto_; }
    virtual void setIsAuto(bool isAuto) { isAuto_ = isAuto; }
    virtual int32_t getRadius() const { return radius_; }
    virtual void setRadius(int32_t radius) { radius_ = radius; }
    virtual DRAWTYPE getDrawType() const { return drawType_; }
    virtual void setDrawType(DRAWTYPE type) { drawType_ = type; }
    virtual int32_t getDrawLockNum() const { return drawLockNum_; }
    virtual void setDrawLockNum(int32_t num) { drawLockNum_ = num; }

    // The working picture of an initial file: decoded on first use, then shared by every sprite
    // and tool that names the file, and painted until it is cleared.
    engine::Image* getInitImageIcon(const std::string& file);
    // The paint picture of a file, decoded on first use.
    engine::Image* getDrawImageIcon(const std::string& file);

protected:
    struct CachedImage {
        std::string name;
        engine::Ref<engine::Image> image;
        bool painted = false;  // written since it was decoded
    };

    DrawImageManager() = default;
    // Only the singleton at the bottom of the chain exists, and it is never destroyed.
    ~DrawImageManager() = default;

    // Whether the current pair can be painted; says once per pair or radius why it cannot. Tables
    // the disc's rows for the radius of the step.
    bool isPaintable();
    // The columns [x0, x1] of rect in picture row y (y up), clipped to the picture; false when the
    // row holds none of its pixels.
    bool rowSpan(const DrawRect& rect, int32_t y, int32_t& x0, int32_t& x1) const;
    // The rows [y0, y1] of rect inside the picture; false when there are none.
    bool rowRange(const DrawRect& rect, int32_t& y0, int32_t& y1) const;
    // Pixel row y (y up) of a picture of the current size.
    static uint8_t* row(engine::Image* image, int32_t y) {
        return image->data() + size_t(image->height() - 1 - y) * image->stride();
    }
    // Columns of disc row dy (|dy| < radius) reach this far either side of the centre: the pixels
    // with dx * dx + dy * dy < radius * radius. Set by isPaintable for the current radius.
    int32_t discHalfWidth(int32_t dy) const {
        const auto d = size_t(dy < 0 ? -int64_t(dy) : dy);
        if (d < discHalfWidths_.size()) return discHalfWidths_[d];
        const int64_t r = radius_;
        return int32_t(floorSqrt(r * r - int64_t(d) * int64_t(d) - 1));
    }
    void markPainted(const engine::Image* image);
    // Largest h with h * h <= v, for v >= 0: exact where a float square root would be off by one
    // at the brush's rim.
    static int64_t floorSqrt(int64_t v);
    // Each refusal is said once, not on every move of the finger.
    void refuseOnce(const std::string& why);

    std::vector<DrawRect> rects_;  // the rectangles of the current brush step
    std::vector<CachedImage> initImages_;
    std::vector<CachedImage> drawImages_;
    bool changed_ = false;  // the last combining pass wrote a pixel
    engine::Image* initImage_ = nullptr;  // held by initImages_
    engine::Image* drawImage_ = nullptr;  // held by drawImages_
    bool isAuto_ = false;
    int32_t radius_ = 0;
    DRAWTYPE drawType_ = DRAW_COPY;
    int32_t drawLockNum_ = 0;

private:
    std::vector<std::string> refused_;
    // One entry per |dy| below the radius they were worked out for (up to twice the largest
    // picture: only a brush far wider than any picture reaches past that); a finger's strokes
    // keep one radius, so a square root per disc row is paid once per radius, not on every step.
    std::vector<int32_t> discHalfWidths_;
    int32_t discRadius_ = 0;
};
