#include "game/paint/draw_manager.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <iterator>

#include "engine/media/texture.h"
#include "game/state/relaunch.h"

using namespace engine;

namespace {

// Half the width of a path band in copy mode; the other modes lay a line one pixel wide.
constexpr int32_t kCopyBand = 5;
// Far enough outside any picture (pictures are at most 4096 pixels a side) that clamping there
// changes nothing painted, and near enough that pixel arithmetic cannot overflow.
constexpr double kFar = 1 << 24;
// Brush steps a texture refresh waits for: uploading the picture is the dear part of a step.
constexpr int32_t kStepsPerRefresh = 2;

// floor, done by hand: without SSE4.1 std::floor is a library call, and a step floors every
// band's corner. Exact for every finite v once clamped.
int32_t toPixel(double v) {
    v = std::clamp(v, -kFar, kFar);
    const auto t = int32_t(v);
    return t - int32_t(double(t) > v);
}

}  // namespace

DrawManager* DrawManager::getInstance() {
    static DrawManager* instance = resetOnRelaunch(new DrawManager());
    return instance;
}

void DrawManager::reset() {
    shown_.clear();
    unshown_ = false;
    unshownSprite_.reset();
    unshownImage_ = nullptr;
    initImages_.clear();
    drawImages_.clear();
    initImage_ = nullptr;
    drawImage_ = nullptr;
}

void DrawManager::onDrawBegan(Vec2 point) { lastPoint_ = point; }

void DrawManager::onDrawImage(Sprite* sprite, Vec2 point, const std::string& initFile, const std::string& drawFile,
                              DRAWTYPE type, int32_t radius, bool isAuto) {
    if (!sprite) return;
    setIsAuto(isAuto);
    setRadius(radius);
    setDrawType(type);
    setInitImage(getInitImageIcon(initFile));
    setDrawImage(getDrawImageIcon(drawFile));

    rects_.clear();
    strokeLaidOut_ = false;
    const Affine toNode = sprite->worldToLocal();
    Vec2 from = toNode.apply(lastPoint_), to = toNode.apply(point);
    lastPoint_ = point;
    if (std::isfinite(from.x) && std::isfinite(from.y) && std::isfinite(to.x) && std::isfinite(to.y)) {
        addStepRects(from, to);
        layOutCopyStroke();
    }

    switch (getDrawType()) {
    case DRAW_COPY: onCopyPass(); break;
    case DRAW_COVER: onCoverPass(); break;
    case DRAW_CLEAR: onClearPass(); break;
    default:
        changed_ = false;
        refuseOnce("painting refused: mode " + std::to_string(int(getDrawType())));
        break;
    }
    if (changed_) {
        markPainted(getInitImage());
        // The step wrote only inside its rectangles.
        const int32_t lastX = getInitImage()->width() - 1, lastY = getInitImage()->height() - 1;
        int32_t left = INT32_MAX, right = INT32_MIN, low = INT32_MAX, high = INT32_MIN, y0, y1;
        auto bound = [&](const DrawRect& rect) {
            if (!rowRange(rect, y0, y1) || rect.maxX < 0 || rect.minX > lastX) return;
            low = std::min(low, y0), high = std::max(high, y1);
            left = std::min(left, std::max(rect.minX, int32_t(0)));
            right = std::max(right, std::min(rect.maxX, lastX));
        };
        // A stroke's bands move one way along a line: those in between lie within the box of the
        // two ends (which may themselves lie off the picture where the middle crosses it).
        if (strokeShaped_ && rects_.size() > 3) {
            const DrawRect &first = rects_[1], &last = rects_.back();
            bound(rects_.front());
            bound({std::min(first.minX, last.minX), std::max(first.maxX, last.maxX), std::min(first.minY, last.minY),
                   std::max(first.maxY, last.maxY), 0, 0, false});
        } else {
            for (const DrawRect& rect : rects_) bound(rect);
        }
        if (low <= high) markBehind(getInitImage(), left, lastY - high, right, lastY - low);
    }
    rects_.clear();
    strokeLaidOut_ = false;
    onShowPainting(sprite);
}

void DrawManager::addStepRects(Vec2 from, Vec2 to) {
    const int32_t r = std::max(getRadius(), int32_t(0));
    const int32_t b = getDrawType() == DRAW_COPY ? kCopyBand : 0;
    // Pixel coordinates are floored, not truncated: a finger just off the left or bottom edge
    // stands on column or row -1, not on the picture's first one.
    rects_.push_back({toPixel(double(to.x) - r), toPixel(double(to.x) + r), toPixel(double(to.y) - r),
                      toPixel(double(to.y) + r), toPixel(to.x), toPixel(to.y), true});
    if (!getIsAuto()) return;

    const double dx = double(to.x) - from.x, dy = double(to.y) - from.y;
    const double nx = std::trunc(std::fabs(dx)), ny = std::trunc(std::fabs(dy));
    const double width = getInitImage() ? getInitImage()->width() : 0;
    const double height = getInitImage() ? getInitImage()->height() : 0;
    // Only the points whose band can reach the picture are walked, so a wild last point (a
    // stroke that never began) costs no more than a stroke across the picture.
    auto walked = [](double start, double dir, double reach, double size, double n, double& k0, double& k1) {
        // start + dir * k must lie within [-reach - 1, size + reach + 1]
        double a = (-reach - 1 - start) * dir, c = (size + reach + 1 - start) * dir;
        k0 = std::max(0.0, std::floor(std::min(a, c)));
        k1 = std::min(n, std::ceil(std::max(a, c)));
    };
    double k0, k1;
    // The bands go straight into place: a step lays one per pixel of the finger's move.
    auto bands = [this](double k0, double k1) {
        rects_.reserve(rects_.size() + (k1 >= k0 ? size_t(k1 - k0) + 1 : 0));
        return std::back_inserter(rects_);
    };
    auto band = [](int32_t px, int32_t py, int32_t halfWidth, int32_t halfHeight) {
        return DrawRect{px - halfWidth, px + halfWidth, py - halfHeight, py + halfHeight, px, py, false};
    };
    // Along the path's long axis a point moves a whole pixel a band, exactly (the walked points
    // lie near the picture, where the sums are exact): only the other axis is floored each time.
    if (nx > ny) {
        // Mostly horizontal: one band a pixel further along x each time.
        const double dir = dx > 0 ? 1 : -1, slope = dy / dx;
        walked(from.x, dir, b, width, nx, k0, k1);
        auto out = bands(k0, k1);
        int32_t px = toPixel(from.x + dir * k0);
        const int32_t step = dx > 0 ? 1 : -1;
        for (double k = k0; k <= k1; ++k, px += step) *out++ = band(px, toPixel(from.y + slope * (dir * k)), b, r);
    } else {
        // Mostly vertical, 45 degrees and the path of no length: a band a pixel further along y.
        const double dir = dy > 0 ? 1 : -1, slope = dy / dx;
        walked(from.y, dir, b, height, ny, k0, k1);
        auto out = bands(k0, k1);
        int32_t py = toPixel(from.y + dir * k0);
        const int32_t step = dy > 0 ? 1 : -1;
        for (double k = k0; k <= k1; ++k, py += step) {
            // The first point is the start itself: with no sideways move the slope is not a number.
            *out++ = band(toPixel(k == 0 ? from.x : from.x + (dir * k) / slope), py, r, b);
        }
    }
}

void DrawManager::onShowPainting(Sprite* sprite) {
    if (changed_) {
        // Painting waiting for another sprite goes up first, so no stroke's last steps are lost.
        if (unshown_ && (unshownSprite_.get() != sprite || unshownImage_ != getInitImage())) onRefreshTexture();
        unshown_ = true;
        // Taking a weak handle is not free, and a stroke keeps to one sprite.
        if (unshownSprite_.get() != sprite) unshownSprite_ = sprite;
        unshownImage_ = getInitImage();
    }
    // A continuous stroke refreshes the texture on every third step.
    if (getDrawLockNum() >= kStepsPerRefresh && unshown_) {
        onRefreshTexture();
        setDrawLockNum(0);
    } else {
        setDrawLockNum(getDrawLockNum() + 1);
    }
}

void DrawManager::markBehind(const Image* picture, int32_t left, int32_t top, int32_t right, int32_t bottom) {
    for (Shown& s : shown_) {
        if (s.picture != picture) continue;
        s.left = std::min(s.left, left), s.right = std::max(s.right, right);
        s.top = std::min(s.top, top), s.bottom = std::max(s.bottom, bottom);
    }
}

void DrawManager::onRefreshTexture() {
    if (!unshown_) return;
    unshown_ = false;
    Ref<Sprite> sprite = unshownSprite_.lock();
    // Sprites that are gone need no texture kept for them.
    std::erase_if(shown_, [](const Shown& s) { return !s.sprite.alive(); });
    if (!sprite) return;
    auto it = std::find_if(shown_.begin(), shown_.end(), [&](const Shown& s) { return s.sprite.get() == sprite.get(); });
    // Its own texture, still on it and of this picture, needs only the rectangle painted since.
    if (it != shown_.end() && it->picture == unshownImage_ && sprite->texture() == it->texture.get()) {
        if (it->top <= it->bottom)
            it->texture->updateRect(*unshownImage_, it->left, it->top, it->right - it->left + 1, it->bottom - it->top + 1);
        it->left = it->top = INT32_MAX, it->right = it->bottom = INT32_MIN;
        return;
    }
    // First refresh for this sprite, or its tool gave it another texture or picture since.
    Texture* texture = Texture::createShowing(unshownImage_);
    sprite->setTexture(texture);
    if (it == shown_.end()) it = shown_.insert(shown_.end(), Shown{});
    *it = Shown{sprite.get(), unshownImage_, texture};
}

void DrawManager::onDrawEnd() {
    // Without this the last one or two steps of a stroke would show only with the next stroke.
    if (!unshown_) return;
    onRefreshTexture();
    setDrawLockNum(0);
}

void DrawManager::onClearDrawImage(const std::string& file) {
    for (CachedImage& entry : initImages_) {
        if (entry.name != file || !entry.painted) continue;
        // Decoded into the same picture, which the cache and the current step keep pointing at.
        entry.image->reload(file);
        entry.painted = false;
        if (unshownImage_ == entry.image.get()) unshown_ = false;
        // A texture showing the old painting takes the picture whole when painting shows next.
        std::erase_if(shown_, [&](const Shown& s) { return s.picture == entry.image.get(); });
    }
}
