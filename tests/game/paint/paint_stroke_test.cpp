// Which pixels a copy stroke paints: the disc at the finger and the bands along its path, against
// a plain reading of the brush rule that walks every rectangle and every pixel.

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/geometry.h"
#include "game/paint/draw_manager.h"
#include "tests/game/paint/paint_pictures.h"

using namespace paint_test;
using engine::Vec2;

namespace {

using Pixels = std::set<std::pair<int, int>>;

// The brush rule, pixel by pixel: the disc at `to`, and with auto a band 11 pixels across at
// every pixel step of the path, the long way of the path deciding the step.
void referenceStep(Pixels& out, Vec2 from, Vec2 to, int r, bool isAuto, int width, int height) {
    // All four bounds are inclusive. The centre matters only for the disc, which is cut out of its
    // square by distance; bands are filled whole.
    struct Box {
        int x0, x1, y0, y1, cx, cy;
        bool disc;
    };
    // A plain cast would round towards zero and put -0.5 in pixel 0; floor puts it in pixel -1,
    // outside the picture.
    auto fl = [](double v) { return int(std::floor(v)); };
    std::vector<Box> boxes{{fl(to.x - r), fl(to.x + r), fl(to.y - r), fl(to.y + r), fl(to.x), fl(to.y), true}};
    if (isAuto) {
        // The slope is infinite for a vertical path and not a number for a finger that has not
        // moved. Neither reaches the first branch, which needs nx > ny; the second branch copes
        // with both.
        double dx = double(to.x) - from.x, dy = double(to.y) - from.y, slope = dy / dx;
        int nx = int(std::fabs(dx)), ny = int(std::fabs(dy));
        // The comparison is strict, so a tie takes the vertical rule: (5.5, 5.5) to (25.5, 25.5)
        // gives nx = ny = 20.
        if (nx > ny) {
            // Both ends count, so nx = 25 gives 26 bands. From (5.5, 10.5) to (30.5, 14.2) the
            // slope is 0.148; k = 10 gives x 15.5 and y 11.98, hence pixel (15, 11), and with
            // radius 4 a band over columns 10 to 20 and rows 7 to 15.
            for (int k = 0; k <= nx; ++k) {
                double s = dx > 0 ? k : -k;
                int px = fl(from.x + s), py = fl(from.y + slope * s);
                boxes.push_back({px - 5, px + 5, py - r, py + r, px, py, false});
            }
        } else {
            for (int k = 0; k <= ny; ++k) {
                double s = dy > 0 ? k : -k;
                // Step 0 takes from.x directly, because 0 / slope is not a number when dy is 0. On
                // a vertical path s / slope is 0, so x stays put.
                int px = fl(k == 0 ? from.x : from.x + s / slope), py = fl(from.y + s);
                boxes.push_back({px - r, px + r, py - 5, py + 5, px, py, false});
            }
        }
    }
    for (const Box& b : boxes)
        for (int x = b.x0; x <= b.x1; ++x)
            for (int y = b.y0; y <= b.y1; ++y) {
                if (x < 0 || y < 0 || x >= width || y >= height) continue;
                // A pixel exactly r away is left out, so a disc of radius 1 is the centre pixel
                // alone.
                if (b.disc && (x - b.cx) * (x - b.cx) + (y - b.cy) * (y - b.cy) >= r * r) continue;
                // Overlapping boxes add a pixel once. That is enough for copy mode, where painting
                // a pixel again gives the same colour.
                out.insert({x, y});
            }
}

struct StrokeCase {
    const char* what;
    int width, height;
    // Must not be empty, since the test reads the first point unconditionally; a single point
    // would paint nothing.
    std::vector<Vec2> points;  // the first is where the stroke begins
    int radius;
    bool isAuto;
};

// GoogleTest finds this by argument type and prints the case's name in failures instead of its raw
// bytes.
void PrintTo(const StrokeCase& c, std::ostream* os) { *os << c.what; }

class CopyStroke : public testing::TestWithParam<StrokeCase> {};

TEST_P(CopyStroke, PaintsTheDiscAndThePathBandsWithThePaintPicturesOwnPixels) {
    const StrokeCase& c = GetParam();
    std::string bare = barePicture(c.width, c.height), paint = paintPicture(c.width, c.height);
    auto sprite = faceSprite(bare);
    DrawManager* dm = DrawManager::getInstance();

    Pixels expected;
    dm->onDrawBegan(c.points[0]);
    // The manager is told only the new point and has to remember the previous one itself, while
    // the reference gets both. A last point wrongly kept therefore shows up as wrong pixels on the
    // next segment.
    for (size_t i = 1; i < c.points.size(); ++i) {
        dm->onDrawImage(sprite.get(), c.points[i], bare, paint, DRAW_COPY, c.radius, c.isAuto);
        referenceStep(expected, c.points[i - 1], c.points[i], c.radius, c.isAuto, c.width, c.height);
    }
    dm->onDrawEnd();

    const engine::Image* work = dm->getInitImageIcon(bare);
    int wrong = 0;
    for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x) {
            Rgba want = expected.count({x, y}) ? paintAt(x, y) : kBare;
            // Every wrong pixel is counted but only the first five are listed, so a badly wrong
            // stroke does not flood the log; the total is checked below.
            if (!(at(work, x, y) == want) && ++wrong <= 5) ADD_FAILURE() << "pixel (" << x << ", " << y << ")";
        }
    EXPECT_EQ(wrong, 0);
}

// Points off the picture still paint what reaches into it. In "just off the left edge" the finger
// ends in column -1: with radius 4 the disc reaches column 2, and the last band, 5 to each side,
// column 4.
const StrokeCase kStrokes[] = {
    {"finger not moved", 40, 30, {{20.5f, 15.5f}, {20.5f, 15.5f}}, 5, true},
    {"rightwards, shallow", 40, 30, {{5.5f, 10.5f}, {30.5f, 14.2f}}, 4, true},
    {"leftwards, falling", 40, 30, {{30.2f, 20.7f}, {3.1f, 18.4f}}, 3, true},
    {"upwards, steep", 40, 30, {{10.5f, 2.5f}, {14.5f, 27.5f}}, 5, true},
    {"downwards, leaning left", 40, 30, {{30.5f, 28.5f}, {25.1f, 1.5f}}, 2, true},
    {"exactly 45 degrees takes the vertical rule", 40, 30, {{5.5f, 5.5f}, {25.5f, 25.5f}}, 3, true},
    {"straight up", 40, 30, {{12.25f, 3.75f}, {12.25f, 26.75f}}, 4, true},
    {"radius 1", 40, 30, {{2.5f, 2.5f}, {37.5f, 20.5f}}, 1, true},
    {"radius larger than the picture", 40, 30, {{20.5f, 15.5f}, {22.5f, 16.5f}}, 50, true},
    {"auto off paints only the disc", 40, 30, {{5.5f, 5.5f}, {30.5f, 20.5f}}, 4, false},
    {"a curve of several steps", 40, 30,
     {{3.5f, 3.5f}, {8.2f, 6.1f}, {13.9f, 11.4f}, {16.0f, 19.5f}, {12.3f, 25.8f}, {6.6f, 27.2f}}, 3, true},
    {"just off the left edge", 40, 30, {{-3.5f, 10.5f}, {-0.5f, 12.5f}}, 4, true},
    {"just off the bottom edge", 40, 30, {{15.5f, -6.5f}, {17.5f, -0.25f}}, 4, true},
    {"across the right and top edges", 40, 30, {{35.5f, 25.5f}, {45.5f, 33.5f}}, 6, true},
    {"from far away on the left", 40, 30, {{-5000.0f, 10.0f}, {20.0f, 12.0f}}, 3, true},
    {"from far away below", 40, 30, {{11.0f, -3000.0f}, {14.0f, 20.0f}}, 3, true},
    {"wholly outside the picture", 40, 30, {{-40.0f, -40.0f}, {-20.0f, -35.0f}}, 5, true},
    {"one column wide picture", 1, 30, {{0.5f, 2.5f}, {0.5f, 25.5f}}, 2, true},
    {"radius 50 at 10 pixels from the left edge", 200, 120, {{10.5f, 60.5f}, {10.5f, 60.5f}}, 50, true},
};

INSTANTIATE_TEST_SUITE_P(Strokes, CopyStroke, testing::ValuesIn(kStrokes));

struct CornerCase {
    int x, y;
};

void PrintTo(const CornerCase& c, std::ostream* os) { *os << "(" << c.x << ", " << c.y << ")"; }

class OnePixelBrush : public testing::TestWithParam<CornerCase> {};

// Node space is the picture's grid with y up: the pixel under the finger is the one painted, the
// bottom row and the right column included.
TEST_P(OnePixelBrush, PaintsThePixelUnderTheFinger) {
    // Width and height differ so that mixing up x and y shows; the corner cases below go up to (6,
    // 4), the last column and the top row.
    const int w = 7, h = 5;
    const auto [x, y] = GetParam();
    std::string bare = barePicture(w, h), paint = paintPicture(w, h);
    auto sprite = faceSprite(bare);
    DrawManager* dm = DrawManager::getInstance();
    Vec2 p{x + 0.5f, y + 0.5f};
    dm->onDrawBegan(p);
    // Auto has to be off: even for a resting finger it would add a band reaching 5 rows up and
    // down.
    dm->onDrawImage(sprite.get(), p, bare, paint, DRAW_COPY, 1, false);
    const engine::Image* work = dm->getInitImageIcon(bare);
    for (int yy = 0; yy < h; ++yy)
        for (int xx = 0; xx < w; ++xx)
            EXPECT_EQ(at(work, xx, yy), (xx == x && yy == y) ? paintAt(xx, yy) : kBare) << xx << ", " << yy;
}

INSTANTIATE_TEST_SUITE_P(Corners, OnePixelBrush,
                         testing::Values(CornerCase{0, 0}, CornerCase{6, 0}, CornerCase{0, 4}, CornerCase{6, 4},
                                         CornerCase{3, 2}));

TEST(CopyStrokeEdges, ABrushOverTheLeftEdgeDoesNotWrapIntoTheRowBelow) {
    const int w = 200, h = 120;
    std::string bare = barePicture(w, h), paint = paintPicture(w, h);
    auto sprite = faceSprite(bare);
    DrawManager* dm = DrawManager::getInstance();
    dm->onDrawBegan({10.5f, 60.5f});
    // The brush covers columns -40 to 60. Rows lie one after another in memory, so column -1 of
    // one row is the last column of its neighbour, where an unclipped brush would leave paint.
    dm->onDrawImage(sprite.get(), {10.5f, 60.5f}, bare, paint, DRAW_COPY, 50, true);
    const engine::Image* work = dm->getInitImageIcon(bare);
    // Shows that the brush did reach the left edge, so the bare last column below means something.
    EXPECT_EQ(at(work, 0, 60), paintAt(0, 60));
    for (int y = 0; y < h; ++y) EXPECT_EQ(at(work, w - 1, y), kBare) << "row " << y;
}

}  // namespace
