#pragma once
// The makeup screen reached as a child reaches it (home, map, the fourth station), with helpers to
// turn the tray's pages, pick colours in the list, lift a tool and paint with its tip.

#include <string>
#include <vector>

#include "engine/media/image.h"
#include "engine/media/sprite.h"
#include "engine/media/texture.h"
#include "engine/media/texture_cache.h"
#include "engine/ui/table_view.h"
#include "game/app/button_layer.h"
#include "game/app/effect_layer.h"
#include "game/app/main_layer.h"
#include "game/app/map_view.h"
#include "game/paint/draw_manager.h"
#include "game/state/data_manager.h"
#include "game/steps/makeup/make_up_list_view.h"
#include "game/steps/makeup/make_up_tool_view.h"
#include "game/steps/makeup/make_up_view.h"
#include "tests/support/shell_fixture.h"

class MakeupTest : public ShellTest {
protected:
    // From home through the map until the tray has slid in and its pages have scrolled past.
    void enterMakeup() {
        launchToHome();
        homeToMap();
        enterFromMap();
    }
    void enterFromMap() {
        ASSERT_TRUE(game->tap("**/@MapView/root/level#4"));
        for (int i = 0; i < 600 && !(view() && tools()); ++i) game->frames(1);
        ASSERT_NE(tools(), nullptr);
        game->wait(1.3);
    }
    void leaveToMap() {
        game->wait(0.5);  // a tool released flies home first; until it lands the hand takes every touch
        game->tap(at(ButtonLayer::getInstance()->mapButton()));
        game->wait(3);
        ASSERT_NE(dynamic_cast<MapView*>(MainLayer::getInstance()->getUINode()), nullptr) << "not on the map";
    }

    static MakeUpView* view() { return dynamic_cast<MakeUpView*>(MainLayer::getInstance()->getUINode()); }
    static MakeUpToolView* tools() { return view() ? view()->getToolView() : nullptr; }
    static MakeUpListView* list() { return view() ? view()->getListView() : nullptr; }
    static engine::Node* tool(const char* page, const char* name) { return tools()->getTool(page, name); }
    static engine::Sprite* layer(const char* name) { return view()->getFaceLayer(name); }
    static engine::Vec2 at(const engine::Node* node) { return automation::Harness::centreOf(*node); }
    static engine::Node* handCopy() { return EffectLayer::getInstance()->childByName("drop_view"); }
    static engine::Texture* picture(const std::string& file) { return engine::TextureCache::instance().get(file); }

    // The tray turned to page, by a swipe across its background as a child turns it.
    void turnTo(int page) {
        for (int turns = 0; turns < 6 && tools()->getCurrentPage() != page; ++turns) {
            engine::Node* bg = tools()->getUINode()->childByName("bg");
            engine::Rect box = bg->worldBox();
            const float y = box.minY() + box.size.height * 0.15f;
            const bool forward = tools()->getCurrentPage() < page;
            const float from = box.midX() + (forward ? 1 : -1) * box.size.width * 0.3f;
            const float to = box.midX() - (forward ? 1 : -1) * box.size.width * 0.3f;
            game->drag({from, y}, {to, y}, 0.2);
            game->wait(0.3);
        }
        ASSERT_EQ(tools()->getCurrentPage(), page) << "the tray does not turn";
    }
    void tapTool(int page, const char* name) {
        turnTo(page);
        game->tap(at(tool(("tool" + std::to_string(page)).c_str(), name)));
        game->wait(0.7);  // the list slides in and scrolls to its top
    }
    // The icon of item n (0: the clear icon) of the list shown, scrolled into view.
    ListIconView* icon(int n) const {
        for (const auto& i : list()->icons())
            if (i->getIconNum() == n) return i.get();
        return nullptr;
    }
    void pick(int n) {
        ListIconView* chosen = icon(n);
        ASSERT_NE(chosen, nullptr) << "no item " << n;
        engine::Node* area = list()->getUINode()->childByName("quyu");
        for (int tries = 0; tries < 12; ++tries) {
            const engine::Rect box = area->worldBox();
            if (chosen->parent() && box.contains(at(chosen))) break;
            // Scroll the column by a cell towards the item, from the middle of the list.
            int shown = -1;
            for (const auto& i : list()->icons())
                if (i->parent() && box.contains(at(i.get()))) shown = i->getIconNum();
            const float by = n < shown ? -110 : 110;
            game->drag({box.midX(), box.midY()}, {box.midX(), box.midY() + by}, 0.3);
            game->wait(0.6);
        }
        game->tap(at(chosen));
        game->frames(2);
    }

    // Pulls a tool up out of the tray: the drag starts and the copy pops into the hand.
    void lift(int page, const char* name) {
        turnTo(page);
        const engine::Vec2 start = at(tool(("tool" + std::to_string(page)).c_str(), name));
        finger = start;
        game->down(start);
        game->frames(1);
        finger = start + engine::Vec2{0, 90};
        game->move(finger);
        game->frames(1);
        game->wait(0.5);
    }
    // Moves the finger so that the tip in the hand stands on a point of a layer (its node space).
    void paintAt(const PaintTool& paint, engine::Sprite* on, engine::Vec2 point) {
        const engine::Vec2 target = on->toWorld(point);
        const engine::Vec2 offset = tools()->getWorkingPoint(paint, finger) - finger;
        finger = target - offset;
        game->move(finger);
        game->frames(1);
    }
    void release() {
        game->up(finger);
        game->frames(1);
    }
    // The layer's pixel at a point of its node space, as its texture holds it.
    static std::vector<int> shownPixel(engine::Sprite* on, engine::Vec2 point) {
        engine::Ref<engine::Image> pixels = engine::Image::create(1, 1);
        if (!on->texture() || !on->texture()->readPixels(*pixels)) return {};
        const uint8_t* p = pixels->pixel(int(point.x), pixels->height() - 1 - int(point.y));
        return {p[0], p[1], p[2], p[3]};
    }
    static std::vector<int> filePixel(const std::string& file, engine::Vec2 point) {
        engine::Image* image = DrawManager::getInstance()->getDrawImageIcon(file);
        const uint8_t* p = image->pixel(int(point.x), image->height() - 1 - int(point.y));
        return {p[0], p[1], p[2], p[3]};
    }
    // What painting has made of a layer's bare picture so far.
    static std::vector<int> workingPixel(const std::string& bare, engine::Vec2 point) {
        engine::Image* image = DrawManager::getInstance()->getInitImageIcon(bare);
        const uint8_t* p = image->pixel(int(point.x), image->height() - 1 - int(point.y));
        return {p[0], p[1], p[2], p[3]};
    }
    int played(const std::string& sound) const {
        int n = 0;
        for (const std::string& e : effects()) n += e == sound;
        return n;
    }

    engine::Vec2 finger;
};
