#pragma once
// A fresh engine for every test: a 720 x 1280 window, a running scene, the fixed 1/60 s clock.

#include <gtest/gtest.h>

#include "engine/actions/action.h"
#include "engine/core/director.h"
#include "engine/core/node.h"

namespace engine::testing {

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        Director::instance().reset();
        Director::instance().setWindowSize({720, 1280});
        scene_ = Scene::create();
        Director::instance().runScene(scene_);
    }
    void TearDown() override { Director::instance().reset(); }

    // Advances the clock by n frames of 1/60 s.
    static void frames(int n) {
        for (int i = 0; i < n; ++i) Director::instance().tick(Director::kFixedStep);
    }
    // A plain node already in the running scene.
    Node* added(Vec2 at = {0, 0}) {
        Node* n = Node::create();
        n->setPosition(at);
        scene_->addChild(n);
        return n;
    }

    Scene* scene_ = nullptr;
};

}  // namespace engine::testing
