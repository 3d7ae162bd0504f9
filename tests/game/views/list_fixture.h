#pragma once
// A small list panel over a hand-made layout, icons that count how often they are chosen, and the
// game launched to a settled home screen with the list on top of it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apps/spotlight/automation/harness.h"
#include "engine/core/node.h"
#include "engine/media/sprite.h"
#include "game/app/main_layer.h"
#include "game/app/ui_layer.h"
#include "game/state/lock_manager.h"
#include "game/views/list_icon_view.h"
#include "game/views/list_view.h"

namespace lists_test {

// The panel: a background 200 wide and an area of 180 × 500 at (10, 50), on a UI node at
// (500, 300) scaled by the given factor.
class TestList : public ListView {
public:
    static TestList* create(float scale) { return BaseView::make<TestList>(scale); }
    static constexpr float kBgWidth = 200, kAreaWidth = 180, kAreaHeight = 500;
    static constexpr engine::Vec2 kHome{500, 300};

protected:
    friend class BaseView;
    explicit TestList(float scale) : scale_(scale) {}
    void onRun() override {
        engine::Node* ui = engine::Node::create();
        ui->setContentSize({kBgWidth, 600});
        ui->setPosition(kHome);
        ui->setScale(scale_);
        engine::Node* bg = engine::Node::create();
        bg->setName("bg");
        bg->setContentSize({kBgWidth, 600});
        ui->addChild(bg);
        engine::Node* area = engine::Node::create();
        area->setName("quyu");
        area->setContentSize({kAreaWidth, kAreaHeight});
        area->setPosition(10, 50);
        ui->addChild(area);
        setUINode(ui);
        addChild(ui);
    }

private:
    float scale_;
};

class TestIcon : public ListIconView {
public:
    static TestIcon* create() { return BaseView::make<TestIcon>(); }
    void onClick(engine::Vec2 point) override {
        ++pointClicks;
        lastPoint = point;
    }
    void onClick() override { ++clicks; }
    int pointClicks = 0, clicks = 0;
    engine::Vec2 lastPoint;

protected:
    friend class BaseView;
    TestIcon() = default;
};

// An icon on a frame of the given size, so the size does not hang on a picture's.
inline TestIcon* framedIcon(const std::string& kind, int number, engine::Size size) {
    TestIcon* icon = TestIcon::create();
    icon->setIconName(kind);
    icon->setIconNum(number);
    icon->setContentSize(size);
    icon->setAnchor({0.5f, 0.5f});
    engine::Node* frame = engine::Node::create();
    frame->setName("icon_bg");
    frame->setContentSize(size);
    icon->addChild(frame);
    icon->addFile("lock_ad.png", 1);
    return icon;
}

inline const char* kHair = "icon_dressup_girl_toufa";

class ListTest : public ::testing::Test {
protected:
    void SetUp() override {
        LockManager::getInstance()->reset();
        game.storeBool("yinsi_agree", true);
        game.launch();
        game.wait(4.5);
    }

    // A list of `count` items of one kind, numbered from 1, each 80 × height, on the screen.
    TestList* showList(const std::string& kind, int count, float height = 100, float scale = 1) {
        TestList* list = TestList::create(scale);
        MainLayer::getInstance()->addChild(list);
        icons.clear();
        std::vector<ListIconView*> given;
        for (int n = 1; n <= count; ++n) {
            TestIcon* icon = framedIcon(kind, n, {80, height});
            icon->setListView(list);
            icons.push_back(icon);
            given.push_back(icon);
        }
        list->addIconView(given, LIST_VERTICAL);
        game.frames(1);
        return list;
    }

    int played(const std::string& sound) const {
        const std::string dump = game.soundsDump();
        int n = 0;
        for (size_t at = dump.find(sound); at != std::string::npos; at = dump.find(sound, at + 1)) ++n;
        return n;
    }

    static bool uiLayerHas(const std::string& className) {
        for (engine::Node* child : UiLayer::getInstance()->children())
            if (child->className() == className) return true;
        return false;
    }

    automation::Harness game;
    std::vector<TestIcon*> icons;  // held by the list
};

}  // namespace lists_test
