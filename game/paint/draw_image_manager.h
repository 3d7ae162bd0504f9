#pragma once
// The pictures of painting: the caches of working and paint pictures, the brush settings, and the
// clipping every combining mode shares.

#include <algorithm>
#include <cassert>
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
    bool rowSpan(const DrawRect& rect, int32_t y, int32_t& x0, int32_t& x1) const {
        int64_t lo = rect.minX, hi = rect.maxX;
        if (rect.disc) {
            const int64_t dy = int64_t(y) - rect.centreY;
            if (dy <= -radius_ || dy >= radius_) return false;
            const int64_t half = discHalfWidth(int32_t(dy));
            lo = std::max(lo, int64_t(rect.centreX) - half);
            hi = std::min(hi, int64_t(rect.centreX) + half);
        }
        lo = std::max<int64_t>(lo, 0);
        hi = std::min<int64_t>(hi, initImage_->width() - 1);
        if (lo > hi) return false;
        x0 = int32_t(lo);
        x1 = int32_t(hi);
        return true;
    }
    // The rows [y0, y1] of rect inside the picture; false when there are none.
    bool rowRange(const DrawRect& rect, int32_t& y0, int32_t& y1) const {
        y0 = rect.minY > 0 ? rect.minY : 0;
        y1 = rect.maxY < initImage_->height() - 1 ? rect.maxY : initImage_->height() - 1;
        return y0 <= y1;
    }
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
    // discHalfWidth of every |dy| below the radius, when the radius is small enough to table.
    const std::vector<int32_t>& discHalfWidths() const { return discHalfWidths_; }
    void markPainted(const engine::Image* image);
    // Whether the step is the disc at the finger and then equal bands along a path, as strokes are
    // built (bands whose rows rise and whose columns slide one way only, each touching the one
    // before): then the bands that reach a row follow each other in bands_, their pixels there are
    // one run, and each row can be worked out from them at once.
    bool isStrokeShaped();
    bool findStrokeShape();
    // A copy step built along a finger's path is stroke-shaped by construction (equal bands, each
    // a pixel further along the path's long axis, the other axis floored from one line): its bands
    // are laid out for the copy pass without the checks, and the next isStrokeShaped takes them.
    void layOutCopyStroke();
    // bandsBelow_ and bandBase_ from bandCorners_, sorted by their bottom rows.
    void tableBandsBelow();
    // The bands of bands_ reaching row y are low .. high - 1 (none when low >= high). Set up by
    // isStrokeShaped; looked up, not searched, so that a row costs the same wherever it is.
    void bandsReaching(int32_t y, size_t& low, size_t& high) const {
        const int64_t last = int64_t(bandsBelow_.size()) - 1;
        low = bandsBelow_[size_t(std::clamp(int64_t(y) - bandRows_ - bandBase_, int64_t(0), last))];
        high = bandsBelow_[size_t(std::clamp(int64_t(y) + 1 - bandBase_, int64_t(0), last))];
    }
    // Calls blend(y, x0, x1, centreX, centreY, band) for each run of pixels of the step's
    // rectangles, row by row, so that every pixel meets the rectangles that hold it in their order;
    // band is false for the disc of a stroke-shaped step. Bands one column wide side by side, each
    // pixel on its own band's centre column, with one centre row, come as one call of
    // columns(y, x0, x1, centreY).
    template <class Blend, class Columns>
    void walkInOrder(Blend&& blend, Columns&& columns);
    // Largest h with h * h <= v, for v >= 0: exact where a float square root would be off by one
    // at the brush's rim.
    static int64_t floorSqrt(int64_t v);
    // Each refusal is said once, not on every move of the finger.
    void refuseOnce(const std::string& why);

    std::vector<DrawRect> rects_;  // the rectangles of the current brush step
    // The bands of a stroke-shaped step in the order their bottom rows rise; kept between steps so
    // a step allocates nothing.
    std::vector<const DrawRect*> bands_;
    // The bottom left corner of each of bands_, side by side for the row walks.
    struct BandCorner {
        int32_t minY, minX;
        bool operator==(const BandCorner&) const = default;
    };
    std::vector<BandCorner> bandCorners_;
    bool strokeShaped_ = false;  // what isStrokeShaped last found
    bool strokeLaidOut_ = false;  // layOutCopyStroke did the work of the next isStrokeShaped
    bool bandsFalling_ = false;  // bands_ runs against the order of rects_
    bool bandsApart_ = false;    // no two bands of bands_ start on the same column
    // No pixel lies in two bands of a stroke-shaped step: then only the disc and one band can
    // meet at a pixel, and the disc's pixels may all be worked before any band's.
    bool bandsDisjoint_ = false;
    int32_t bandRows_ = 0, bandCols_ = 0;  // each band's height and width, less one
    // Bands one column wide on columns of their own, split where the centre row changes: in a row
    // each piece of a group the row reaches is one run of columns all at the same distance from
    // their centres. bands_[first .. end - 1].
    struct BandGroup {
        uint32_t first, end;
        int32_t centreY;
    };
    std::vector<BandGroup> bandGroups_;
    // bandsBelow_[v]: how many of bands_ start below row bandBase_ + v; its last entry counts them all.
    int64_t bandBase_ = 0;
    std::vector<uint32_t> bandsBelow_;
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
    // Where the last look-up of each cache found its file: a stroke names the same two files on
    // every move.
    size_t lastInit_ = 0, lastDraw_ = 0;
    static engine::Image* lookUp(std::vector<CachedImage>& cache, size_t& last, const std::string& file);
    // One entry per |dy| below the radius they were worked out for (up to twice the largest
    // picture: only a brush far wider than any picture reaches past that); a finger's strokes
    // keep one radius, so a square root per disc row is paid once per radius, not on every step.
    std::vector<int32_t> discHalfWidths_;
    int32_t discRadius_ = 0;
};

template <class Blend, class Columns>
void DrawImageManager::walkInOrder(Blend&& blend, Columns&& columns) {
    int32_t y0, y1, x0, x1;
    if (!isStrokeShaped()) {
        for (const DrawRect& rect : rects_) {
            if (!rowRange(rect, y0, y1)) continue;
            for (int32_t y = y0; y <= y1; ++y)
                if (rowSpan(rect, y, x0, x1)) blend(y, x0, x1, rect.centreX, rect.centreY, true);
        }
        return;
    }
    // The blends are the walk's only users: findStrokeShape lays out bands_ for them alone.
    assert(bands_.size() == bandCorners_.size());
    const DrawRect& disc = rects_.front();
    const int32_t width = initImage_->width(), height = initImage_->height();
    const int32_t bandCols = bandCols_;
    int32_t discY0, discY1;
    const bool hasDisc = rowRange(disc, discY0, discY1);
    y0 = hasDisc ? discY0 : height;
    y1 = hasDisc ? discY1 : -1;
    if (!bands_.empty()) {
        y0 = std::min(y0, std::max(bands_.front()->minY, int32_t(0)));
        y1 = std::max(y1, std::min(bands_.back()->maxY, height - 1));
    }
    for (int32_t y = y0; y <= y1; ++y) {
        size_t low, high;
        bandsReaching(y, low, high);
        // The disc comes first among the rectangles.
        if (hasDisc && y >= discY0 && y <= discY1 && rowSpan(disc, y, x0, x1))
            blend(y, x0, x1, disc.centreX, disc.centreY, false);
        if (bandCols == 0 && bandsApart_) {
            // Bands one column wide on columns of their own: no pixel of the row meets two.
            for (const BandGroup& group : bandGroups_) {
                if (group.end <= low || group.first >= high) continue;
                const int32_t a = bandCorners_[std::max(size_t(group.first), low)].minX;
                const int32_t b = bandCorners_[std::min(size_t(group.end), high) - 1].minX;
                x0 = std::max(std::min(a, b), int32_t(0));
                x1 = std::min(std::max(a, b), width - 1);
                if (x0 <= x1) columns(y, x0, x1, group.centreY);
            }
            continue;
        }
        for (size_t i = 0; low + i < high; ++i) {
            const DrawRect* band = bands_[bandsFalling_ ? high - 1 - i : low + i];
            x0 = std::max(band->minX, int32_t(0));
            x1 = std::min(band->maxX, width - 1);
            if (x0 <= x1) blend(y, x0, x1, band->centreX, band->centreY, true);
        }
    }
}
