#pragma once
// The game launched to its home screen, with helpers that build small test layouts and touches.

#include "tests/support/shell_fixture.h"

#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/input/touch.h"
#include "engine/media/sprite.h"
#include "game/app/effect_layer.h"
#include "game/app/main_layer.h"
#include "game/views/base_view.h"

// A sprite on one of the pack's pictures, named and tagged, added to parent.
inline engine::Sprite* addTool(engine::Node* parent, const std::string& name, int tag, engine::Vec2 at,
                               const std::string& picture = "common/page_c.png") {
    engine::Sprite* s = engine::Sprite::create(picture);
    s->setName(name);
    s->setTag(tag);
    s->setPosition(at);
    parent->addChild(s);
    return s;
}

// A screen under the views that takes every touch offered to it, to see what reaches the screens.
class Screen : public BaseView {
public:
    bool onTouchBegan(const engine::Touch& touch) override {
        began.push_back(touch.location);
        return true;
    }
    std::vector<engine::Vec2> began;
};

class ViewsTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        launchToHome();
    }

    static engine::Touch touchAt(engine::Vec2 at, engine::Vec2 start) {
        engine::Touch t;
        t.location = at;
        t.previous = at;
        t.start = start;
        return t;
    }
    static engine::Touch touchAt(engine::Vec2 at) { return touchAt(at, at); }

    // The copy in the hand, as the effect layer's drag guard sees it.
    static engine::Node* handCopy() { return EffectLayer::getInstance()->childByName("drop_view"); }
    static int handCopies() {
        int n = 0;
        for (engine::Node* c : EffectLayer::getInstance()->children()) n += c->name() == "drop_view";
        return n;
    }
};
