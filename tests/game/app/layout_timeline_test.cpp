/*
 * Plays layout timelines in the running game and compares what their nodes show with the keys in
 * the cached layout description. keysOf flattens the tracks into single keys, byPath finds the
 * node a key belongs to, and valueOf reads back the property it sets. expectKeysAtTheirFrames
 * joins the three for a whole looping layout. The other tests cover playing once, replaying, and a
 * layout that does not exist.
 */
#include "tests/support/shell_fixture.h"

#include "engine/layout/layout_cache.h"
#include "engine/layout/timeline.h"
#include "game/app/effect_layer.h"
#include "game/app/reader_manager.h"

namespace {

using LayoutTimeline = ShellTest;

// Follows names separated by slashes from the root down. For "a/b" it looks up "a", moves past the
// slash, looks up "b" and stops at the end. An empty path gives the root itself, and a name that
// is not found ends the walk with null.
engine::Node* byPath(engine::Node* root, const std::string& path) {
    engine::Node* node = root;
    size_t from = 0;
    while (node && from < path.size()) {
        size_t slash = path.find('/', from);
        node = node->childByName(path.substr(from, slash == std::string::npos ? std::string::npos : slash - from));
        from = slash == std::string::npos ? path.size() : slash + 1;
    }
    return node;
}

// The value a track sets, read back from its node.
std::vector<float> valueOf(const engine::Node* node, engine::TrackProperty property) {
    switch (property) {
    case engine::TrackProperty::Position: return {node->x(), node->y()};
    case engine::TrackProperty::Scale: return {node->scaleX(), node->scaleY()};
    case engine::TrackProperty::Rotation: return {node->rotation()};
    case engine::TrackProperty::Opacity: return {float(node->opacity())};
    // Properties the test cannot read give an empty list. The cases handled here must match those
    // in keysOf, or the size check in expectKeysAtTheirFrames fails.
    default: return {};
    }
}

struct KeyAt {
    std::string path;
    engine::TrackProperty property;
    int frame;
    std::vector<float> value;
};

// Every key of every track the test can read back, from the file's own description.
std::vector<KeyAt> keysOf(const std::string& file) {
    std::vector<KeyAt> keys;
    auto desc = engine::LayoutCache::instance().get(file);
    // A layout that cannot be loaded gives no keys, which the caller reports as a failure instead
    // of passing with nothing checked.
    if (!desc) return keys;
    for (const engine::Track& track : desc->timeline->tracks) {
        for (const engine::Keyframe& key : track.keys) {
            KeyAt k{track.path, track.property, key.frame, {}};
            switch (track.property) {
            case engine::TrackProperty::Position:
            case engine::TrackProperty::Scale: k.value = {key.v[0], key.v[1]}; break;
            case engine::TrackProperty::Rotation:
            case engine::TrackProperty::Opacity: k.value = {key.v[0]}; break;
            // Inside the switch, continue goes on with the key loop, so keys of other properties
            // never reach push_back.
            default: continue;
            }
            keys.push_back(k);
        }
    }
    return keys;
}

// A looping layout shows each key's value at the key's frame, in the first cycle and the next.
void expectKeysAtTheirFrames(automation::Harness& game, const std::string& file, int align, int scale) {
    // A failed ASSERT leaves only this helper, not the test that called it, so anything added
    // after the call in a test would still run.
    std::vector<KeyAt> keys = keysOf(file);
    ASSERT_FALSE(keys.empty()) << file << " has keys to play";
    // Frames 0 to duration are all shown, which makes a cycle one frame longer than the duration.
    // With a duration of 60, a key at frame 10 comes round again at frame 61 + 10 = 71.
    int cycle = engine::LayoutCache::instance().get(file)->timeline->duration + 1;
    for (int lap = 0; lap < 2; ++lap) {
        for (const KeyAt& key : keys) {
            // Each key gets a fresh copy of the layout starting at frame 0, so the frame count is
            // exact and no earlier key affects the result.
            engine::Node* root = ReaderManager::getActionNodeFromStudio680_1024(file, align, scale, true);
            ASSERT_NE(root, nullptr);
            EffectLayer::getInstance()->addChild(root);
            game.frames(lap * cycle + key.frame);
            engine::Node* node = byPath(root, key.path);
            ASSERT_NE(node, nullptr) << file << ": " << key.path;
            std::vector<float> shown = valueOf(node, key.property);
            ASSERT_EQ(shown.size(), key.value.size());
            for (size_t i = 0; i < shown.size(); ++i)
                EXPECT_NEAR(shown[i], key.value[i], 0.01)
                    << file << ": " << key.path << " at frame " << key.frame << " of lap " << lap;
            root->removeFromParent();
        }
    }
}

TEST_F(LayoutTimeline, TheCurtainsLoopShowsEveryKeyAtItsFrameInEachCycle) {
    launchToHome();
    expectKeysAtTheirFrames(*game, "loader/loading.csb", ALIGN_BOTTOM_MIDDLE, SCALE_SMALL);
}

TEST_F(LayoutTimeline, TheMapsLoopShowsEveryKeyAtItsFrameInEachCycle) {
    launchToHome();
    expectKeysAtTheirFrames(*game, "ditu.csb", ALIGN_CENTER, SCALE_SMALL);
}

TEST_F(LayoutTimeline, ALoadedTimelineCarriesTheLayoutTagAndCanPlayItsRangesLater) {
    launchToHome();
    engine::Node* root = ReaderManager::getActionNodeFromStudio680_1024("ditu.csb", ALIGN_CENTER, SCALE_SMALL, false);
    ASSERT_NE(root, nullptr);
    EffectLayer::getInstance()->addChild(root);
    // The timeline runs as an action on the layout's root, and the tag is how later code gets hold
    // of it to play it again.
    auto* timeline = dynamic_cast<engine::Timeline*>(root->actionByTag(ReaderManager::kTimelineTag));
    ASSERT_NE(timeline, nullptr) << "tagged 1101";
    EXPECT_TRUE(timeline->playing());
    EXPECT_FALSE(timeline->looping());
    // Running 30 frames past the end shows that a play without looping neither wraps round nor
    // goes beyond its last frame.
    game->frames(timeline->lastFrame() + 30);
    EXPECT_EQ(timeline->currentFrame(), timeline->lastFrame()) << "a play once holds its last frame";
    // Restarting must put the frame back to 0 at once, before any frame of the game has passed.
    timeline->playFromStart(true);
    EXPECT_EQ(timeline->currentFrame(), 0);

    // Loaded without a node to run on, the action must still carry the tag and the looping choice.
    engine::Action* alone = ReaderManager::getActionFromStudio("ditu.csb", true);
    ASSERT_NE(alone, nullptr);
    EXPECT_EQ(alone->tag(), ReaderManager::kTimelineTag);
    EXPECT_TRUE(static_cast<engine::Timeline*>(alone)->looping());
}

TEST_F(LayoutTimeline, AMissingLayoutGivesNoTimelineAndNoCrash) {
    launchToHome();
    EXPECT_EQ(ReaderManager::getActionFromStudio("no/such_layout.csb", true), nullptr);
    EXPECT_EQ(ReaderManager::getActionNodeFromStudio680_1024("no/such_layout.csb", ALIGN_CENTER, SCALE_SMALL, true),
              nullptr);
}

}  // namespace
