#include "apps/spotlight/automation/node_path.h"

#include <gtest/gtest.h>

#include "engine/core/node.h"
#include "engine/core/object.h"

namespace automation {
namespace {

// scene
//   bg
//   main
//     home (tag 2)
//       play
//       panel
//         play (tag 7)
//   ui
//     panel
//       close
//   main (a second one, later in drawing order)
//     extra
class NodePathTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene_ = engine::Scene::create();
        bg_ = add(scene_.get(), "bg");
        main_ = add(scene_.get(), "main");
        home_ = add(main_, "home");
        home_->setTag(2);
        play_ = add(home_, "play");
        homePanel_ = add(home_, "panel");
        innerPlay_ = add(homePanel_, "play");
        innerPlay_->setTag(7);
        ui_ = add(scene_.get(), "ui");
        uiPanel_ = add(ui_, "panel");
        close_ = add(uiPanel_, "close");
        secondMain_ = add(scene_.get(), "main");
        extra_ = add(secondMain_, "extra");
    }
    void TearDown() override {
        scene_.reset();
        engine::ReleasePool::instance().drain();  // create() leaves its claim with the pool
    }
    engine::Node* add(engine::Node* parent, const char* name) {
        engine::Node* n = engine::Node::create();
        n->setName(name);
        parent->addChild(n);
        return n;
    }
    engine::Node* find(const char* path) {
        auto parsed = NodePath::parse(path);
        EXPECT_TRUE(parsed) << path;
        return parsed ? parsed->find(scene_.get()) : nullptr;
    }

    engine::Ref<engine::Scene> scene_;
    engine::Node *bg_, *main_, *home_, *play_, *homePanel_, *innerPlay_, *ui_, *uiPanel_, *close_, *secondMain_,
        *extra_;
};

TEST_F(NodePathTest, SegmentsNameChildrenFromTheScene) {
    EXPECT_EQ(find("bg"), bg_);
    EXPECT_EQ(find("main/home/play"), play_);
    EXPECT_EQ(find("/main/home/play"), play_);
    EXPECT_EQ(find("ui/panel/close"), close_);
    EXPECT_EQ(find("home"), nullptr);  // not a child of the scene
    EXPECT_EQ(find("main/home/none"), nullptr);
}

TEST_F(NodePathTest, ALaterSiblingIsTriedWhenTheFirstLeadsNowhere) {
    EXPECT_EQ(find("main/extra"), extra_);
}

TEST_F(NodePathTest, TagsNarrowTheName) {
    EXPECT_EQ(find("main/home#2"), home_);
    EXPECT_EQ(find("main/home#3"), nullptr);
    EXPECT_EQ(find("**/play#7"), innerPlay_);
    EXPECT_EQ(find("**/#7"), innerPlay_);
}

TEST_F(NodePathTest, OneStarIsExactlyOneNode) {
    EXPECT_EQ(find("*/home"), home_);
    EXPECT_EQ(find("*/*/play"), play_);
    EXPECT_EQ(find("*/play"), nullptr);
}

TEST_F(NodePathTest, TwoStarsAreAnyDepthAndTheFirstDepthFirstWins) {
    EXPECT_EQ(find("**/play"), play_);            // before the panel's play in drawing order
    EXPECT_EQ(find("**/panel"), homePanel_);      // main's subtree is drawn before ui's
    EXPECT_EQ(find("ui/**/close"), close_);
    EXPECT_EQ(find("main/**/home"), home_);       // none in between
    EXPECT_EQ(find("**/panel/play"), innerPlay_);
    EXPECT_EQ(find("**/close/**/play"), nullptr);
}

TEST_F(NodePathTest, RepeatedStarsMeanOneStar) {
    EXPECT_EQ(find("**/**/**/close"), close_);
    EXPECT_EQ(find("ui/**/**/panel/**/**/close"), close_);
}

// A deep chain and a path of many stars between names: trying every way to split the chain among
// the stars takes longer than the universe has; the answer must come at once.
TEST(NodePathDeep, ManyStarsOverADeepChainAnswerAtOnce) {
    engine::Ref<engine::Scene> scene = engine::Scene::create();
    engine::Node* parent = scene.get();
    for (int depth = 0; depth < 80; ++depth) {
        engine::Node* n = engine::Node::create();
        n->setName("a");
        parent->addChild(n);
        parent = n;
    }
    engine::Node* leaf = engine::Node::create();
    leaf->setName("b");
    parent->addChild(leaf);

    std::string stars, starsAndNames;
    for (int i = 0; i < 150; ++i) stars += "**/";
    for (int i = 0; i < 40; ++i) starsAndNames += "**/a/";
    auto found = [&](const std::string& text) {
        auto path = NodePath::parse(text);
        EXPECT_TRUE(path) << text;
        return path ? path->find(scene.get()) : nullptr;
    };
    EXPECT_EQ(found(stars + "b"), leaf);
    EXPECT_EQ(found(starsAndNames + "b"), leaf);
    EXPECT_EQ(found(starsAndNames + "c"), nullptr);
    EXPECT_EQ(found(stars + "a/" + stars + "c"), nullptr);
    scene.reset();
    engine::ReleasePool::instance().drain();
}

TEST_F(NodePathTest, AClassSegmentMatchesTheTypeName) {
    EXPECT_EQ(find("@Node"), bg_);
    EXPECT_EQ(find("@Scene"), nullptr);  // the root is where paths start, not a match
    EXPECT_EQ(find("main/@Node/play"), play_);
}

TEST(NodePathParse, RefusesWhatIsNotAPath) {
    for (const char* bad : {"", "/", "a//b", "a/", "a#", "a#b", "@", "x/@/y"}) {
        std::string why;
        EXPECT_FALSE(NodePath::parse(bad, &why)) << bad;
        EXPECT_FALSE(why.empty()) << bad;
    }
}

}  // namespace
}  // namespace automation
