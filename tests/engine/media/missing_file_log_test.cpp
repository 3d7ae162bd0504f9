// A missing file is news once: the home screen's sparkle asks for its picture ten times a second,
// and one line per ask buried every other line of the log.

#include <algorithm>

#include "engine/actions/action.h"
#include "engine/media/sprite.h"
#include "media_fixture.h"

namespace engine::testing {
namespace {

class MissingFileLogTest : public MediaTest {
protected:
    long linesAbout(std::string_view name) const {
        return std::count_if(logs_.begin(), logs_.end(),
                             [&](const std::string& line) { return line.find(name) != std::string::npos; });
    }
};

TEST_F(MissingFileLogTest, AMissingPictureAskedForEveryTenthOfASecondForAMinuteIsLoggedOnce) {
    Node* owner = Node::create();
    scene_->addChild(owner);
    int asked = 0;
    using namespace act;
    owner->run(forever(sequence({delay(0.1f), call([&asked] {
                                     ++asked;
                                     Sprite::create("fx/spark.png");
                                 })})));
    frames(60 * 60);
    EXPECT_GT(asked, 500);
    EXPECT_EQ(linesAbout("fx/spark.png"), 1);
}

TEST_F(MissingFileLogTest, EachMissingNameIsToldOnceAndAgainAfterTheRunIsReset) {
    for (int i = 0; i < 3; ++i) {
        Sprite::create("a.png");
        Sprite::create("b.png");
    }
    EXPECT_EQ(linesAbout("a.png"), 1);
    EXPECT_EQ(linesAbout("b.png"), 1);
    Files::instance().reset();
    Files::instance().setRoot(pack_.string());
    Sprite::create("a.png");
    EXPECT_EQ(linesAbout("a.png"), 2);
}

}  // namespace
}  // namespace engine::testing
