/*
 * Checks how a loading bar treats its percentage. A parameterised test feeds in values inside, at
 * and beyond the ends of 0 to 100, and a rendering test samples pixels around the edge of the
 * fill.
 */
#include <cmath>

#include "engine/media/media_fixture.h"
#include "engine/ui/loading_bar.h"

namespace engine::testing {
namespace {

struct PercentCase {
    float given, kept;
};

class LoadingBarClampTest : public MediaTest, public ::testing::WithParamInterface<PercentCase> {};

TEST_P(LoadingBarClampTest, PercentIsClampedToZeroToHundred) {
    LoadingBar* bar = LoadingBar::create("none.png");
    bar->setPercent(GetParam().given);
    EXPECT_FLOAT_EQ(bar->percent(), GetParam().kept);
    EXPECT_FLOAT_EQ(bar->percentValue(), GetParam().kept);
}

// NaN compares false with every number, so a clamp made of plain comparisons could let it through;
// the last case pins it to 0.
INSTANTIATE_TEST_SUITE_P(Cases, LoadingBarClampTest,
                         ::testing::Values(PercentCase{-5, 0}, PercentCase{0, 0}, PercentCase{42.5f, 42.5f},
                                           PercentCase{100, 100}, PercentCase{150, 100},
                                           PercentCase{std::nanf(""), 0}));

TEST_F(MediaTest, ALoadingBarFillsFromItsLeftEdge) {
    solidPicture("bar.png", 40, 10, {0, 255, 0, 255});
    LoadingBar* bar = LoadingBar::create("bar.png", 25);
    bar->setPosition(80, 60);  // spans x 60..100
    scene_->addChild(bar);
    Ref<Image> quarter = shot();
    // A quarter of 40 is 10, so the fill ends at x 70; the samples at 69 and 71 straddle that
    // edge.
    EXPECT_EQ(at(*quarter, 61, 60).g, 255);
    EXPECT_EQ(at(*quarter, 69, 60).g, 255);
    EXPECT_EQ(at(*quarter, 71, 60).g, 0);
    EXPECT_EQ(bar->contentSize(), (Size{40, 10}));  // the node keeps the whole picture's size
    bar->setPercent(100);
    EXPECT_EQ(at(*shot(), 99, 60).g, 255);
    bar->setPercent(0);
    EXPECT_EQ(at(*shot(), 61, 60).g, 0);
}

}  // namespace
}  // namespace engine::testing
