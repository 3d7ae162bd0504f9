#include "game/paint/draw_image_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

using namespace engine;

int64_t DrawImageManager::floorSqrt(int64_t v) {
    auto h = int64_t(std::sqrt(double(v)));
    while (h * h > v) --h;
    while ((h + 1) * (h + 1) <= v) ++h;
    return h;
}

Image* DrawImageManager::lookUp(std::vector<CachedImage>& cache, size_t& last, const std::string& file) {
    if (last < cache.size() && cache[last].name == file) return cache[last].image.get();
    for (size_t i = 0; i < cache.size(); ++i)
        if (cache[i].name == file) return last = i, cache[i].image.get();
    cache.push_back({file, Image::fromFile(file), false});
    last = cache.size() - 1;
    return cache.back().image.get();
}

Image* DrawImageManager::getInitImageIcon(const std::string& file) { return lookUp(initImages_, lastInit_, file); }

Image* DrawImageManager::getDrawImageIcon(const std::string& file) { return lookUp(drawImages_, lastDraw_, file); }

bool DrawImageManager::isPaintable() {
    Image* init = getInitImage();
    Image* paint = getDrawImage();
    // A picture that could not be decoded was logged by the decoder; it holds no pixel to paint.
    if (!init || !paint || !init->ensurePixels() || !paint->ensurePixels()) return false;
    if (init->width() != paint->width() || init->height() != paint->height()) {
        std::string initName, paintName;
        for (const CachedImage& e : initImages_)
            if (e.image.get() == init) initName = e.name;
        for (const CachedImage& e : drawImages_)
            if (e.image.get() == paint) paintName = e.name;
        refuseOnce("painting refused: " + initName + " is " + std::to_string(init->width()) + "x" +
                   std::to_string(init->height()) + ", " + paintName + " is " + std::to_string(paint->width()) +
                   "x" + std::to_string(paint->height()));
        return false;
    }
    if (getRadius() < 1) {
        refuseOnce("painting refused: brush radius " + std::to_string(getRadius()));
        return false;
    }
    if (discRadius_ != getRadius()) {
        const int32_t rows = std::min(getRadius(), int32_t(2 * Image::kMaxSide));
        const int64_t r = getRadius();
        discHalfWidths_.resize(size_t(rows));
        for (int64_t dy = 0; dy < rows; ++dy) discHalfWidths_[size_t(dy)] = int32_t(floorSqrt(r * r - dy * dy - 1));
        discRadius_ = getRadius();
    }
    return true;
}

void DrawImageManager::refuseOnce(const std::string& why) {
    if (std::find(refused_.begin(), refused_.end(), why) != refused_.end()) return;
    refused_.push_back(why);
    logLine(why);
}

bool DrawImageManager::isStrokeShaped() {
    if (strokeLaidOut_) {
        strokeLaidOut_ = false;
#ifndef NDEBUG
        // What construction promises, the checks must find, band for band.
        const std::vector<BandCorner> laid = bandCorners_;
        const int32_t rows = bandRows_, cols = bandCols_;
        const bool falling = bandsFalling_;
        assert(findStrokeShape() && laid == bandCorners_ && rows == bandRows_ && cols == bandCols_ &&
               falling == bandsFalling_);
#endif
        return strokeShaped_ = true;
    }
    strokeShaped_ = findStrokeShape();
    return strokeShaped_;
}

void DrawImageManager::layOutCopyStroke() {
    strokeLaidOut_ = drawType_ == DRAW_COPY && !rects_.empty() && rects_.front().disc;
    if (!strokeLaidOut_) return;
    // Only the copy pass reads a step laid out here: it needs the corners alone.
    bands_.clear();
    bandGroups_.clear();
    bandCorners_.clear();
    bandsFalling_ = false;
    bandRows_ = bandCols_ = 0;
    bandsBelow_.assign(1, 0);
    bandBase_ = 0;
    const size_t count = rects_.size() - 1;
    if (!count) return;
    const DrawRect* const bands = rects_.data() + 1;
    bandRows_ = bands[0].maxY - bands[0].minY;
    bandCols_ = bands[0].maxX - bands[0].minX;
    // The bands' rows move one way along the path, or not at all.
    bandsFalling_ = bands[count - 1].minY < bands[0].minY;
    bandCorners_.resize(count);
    BandCorner* corner = bandCorners_.data();
    if (bandsFalling_)
        for (size_t k = count; k-- > 0;) *corner++ = {bands[k].minY, bands[k].minX};
    else
        for (size_t k = 0; k < count; ++k) *corner++ = {bands[k].minY, bands[k].minX};
    tableBandsBelow();
}

bool DrawImageManager::findStrokeShape() {
    if (rects_.empty() || !rects_.front().disc) return false;
    bands_.clear();
    bandCorners_.clear();
    bandsBelow_.assign(1, 0);
    bandBase_ = 0;
    bandRows_ = bandCols_ = 0;
    bandGroups_.clear();
    bandsApart_ = true;
    bandsFalling_ = false;
    bandsDisjoint_ = true;
    if (rects_.size() == 1) return true;
    const DrawRect& first = rects_[1];
    bandRows_ = first.maxY - first.minY;
    bandCols_ = first.maxX - first.minX;
    int rise = 0, slide = 0;  // the sign of the bands' moves up and along, once one is seen
    bool risesEveryBand = true;
    bandCorners_.resize(rects_.size() - 1);
    for (size_t i = 1; i < rects_.size(); ++i) {
        const DrawRect& band = rects_[i];
        if (band.disc || band.maxX - band.minX != bandCols_ || band.maxY - band.minY != bandRows_) return false;
        if (i > 1) {
            const DrawRect& before = rects_[i - 1];
            const int up = band.minY > before.minY ? 1 : band.minY < before.minY ? -1 : 0;
            const int along = band.minX > before.minX ? 1 : band.minX < before.minX ? -1 : 0;
            if ((up && rise && up != rise) || (along && slide && along != slide)) return false;
            // A band a column or more clear of the one before would leave a gap in a row's run.
            if (int64_t(band.minX) - before.minX > int64_t(bandCols_) + 1 ||
                int64_t(before.minX) - band.minX > int64_t(bandCols_) + 1)
                return false;
            bandsApart_ = bandsApart_ && along != 0;
            risesEveryBand = risesEveryBand && up != 0;
            rise = up ? up : rise;
            slide = along ? along : slide;
        }
        bandCorners_[i - 1] = {band.minY, band.minX};
    }
    bandsFalling_ = rise < 0;
    // Bands a column wide on columns of their own, or a row high on rows of their own.
    bandsDisjoint_ = (bandCols_ == 0 && bandsApart_) || (bandRows_ == 0 && risesEveryBand);
    if (bandsFalling_) std::reverse(bandCorners_.begin(), bandCorners_.end());
    // Copying needs only the corners; the blends walk the bands themselves.
    if (drawType_ != DRAW_COPY) {
        bands_.resize(bandCorners_.size());
        for (size_t k = 0; k < bands_.size(); ++k) bands_[k] = &rects_[bandsFalling_ ? rects_.size() - 1 - k : k + 1];
    }
    if (bandCols_ == 0 && bandsApart_ && !bands_.empty()) {
        // Columns side by side: the bands slide a column at a time along x.
        for (uint32_t k = 0; k < bands_.size(); ++k) {
            if (k == 0 || bands_[k]->centreY != bands_[k - 1]->centreY ||
                (bands_[k]->minX != bands_[k - 1]->minX + 1 && bands_[k]->minX != bands_[k - 1]->minX - 1))
                bandGroups_.push_back({k, k, bands_[k]->centreY});
            bandGroups_.back().end = k + 1;
        }
    }
    tableBandsBelow();
    return true;
}

void DrawImageManager::tableBandsBelow() {
    // Bands are only laid where they can reach the picture, so the rows they start on span at most
    // the picture's height and a band's.
    bandBase_ = bandCorners_.front().minY;
    const int64_t span = int64_t(bandCorners_.back().minY) - bandBase_;
    bandsBelow_.resize(size_t(span) + 2);
    size_t k = 0;
    for (int64_t v = 0; v <= span + 1; ++v) {
        while (k < bandCorners_.size() && bandCorners_[k].minY < bandBase_ + v) ++k;
        bandsBelow_[size_t(v)] = uint32_t(k);
    }
}

void DrawImageManager::markPainted(const Image* image) {
    if (lastInit_ < initImages_.size() && initImages_[lastInit_].image.get() == image) {
        initImages_[lastInit_].painted = true;
        return;
    }
    for (CachedImage& entry : initImages_)
        if (entry.image.get() == image) entry.painted = true;
}
