#pragma once
// The face-care screen reached as a child reaches it: home, map, the first station; the glasses
// swiped off; tools carried from the panel so that their working point passes over her face.

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/director.h"
#include "game/app/button_layer.h"
#include "game/app/effect_layer.h"
#include "game/app/main_layer.h"
#include "game/app/screen_manager.h"
#include "game/state/sound_manager.h"
#include "game/steps/face_care/mask_tool_view.h"
#include "game/steps/face_care/mask_view.h"
#include "game/steps/face_care/mask_ya_chi_view.h"
#include "tests/support/shell_fixture.h"

class FaceCareTest : public ShellTest {
protected:
    // From home through the map until the screen is built and the curtain has gone.
    void enterFaceCare() {
        launchToHome();
        homeToMap();
        ASSERT_TRUE(game->tap("**/@MapView/root/level#1"));
        for (int i = 0; i < 600 && !mask(); ++i) game->frames(1);
        ASSERT_NE(mask(), nullptr);
        game->wait(1.8);  // the curtain takes the touches until it has gone
    }
    // ... the glasses swiped off and the panel in.
    void enterTools() {
        enterFaceCare();
        swipeGlasses(150);
        game->wait(1.2);
        ASSERT_NE(tools(), nullptr);
        game->wait(7 * 0.4);  // the pages scroll past once
    }

    MaskView* mask() const { return dynamic_cast<MaskView*>(MainLayer::getInstance()->getUINode()); }
    MaskToolView* tools() const { return mask() ? mask()->getToolView() : nullptr; }
    MaskYaChiView* teeth() const {
        for (engine::Node* n : mask()->children())
            if (auto* t = dynamic_cast<MaskYaChiView*>(n)) return t;
        return nullptr;
    }
    engine::Node* part(const char* name) const { return mask()->part(name); }
    engine::Node* tool(const std::string& page, const char* name) const {
        return tools()->getToolNode()->childByName(page)->childByName(name);
    }
    engine::Node* nextButton() const { return ButtonLayer::getInstance()->nextButton(); }
    engine::Node* copy() const { return EffectLayer::getInstance()->childByName("drop_view"); }
    size_t loops() const { return SoundManager::getInstance()->loopEffectCount(); }
    int played(const std::string& sound) const {
        int n = 0;
        for (const std::string& e : effects()) n += e == sound;
        return n;
    }

    static engine::Vec2 at(const engine::Node* node) { return automation::Harness::centreOf(*node); }

    void swipeGlasses(float dx) {
        // Whole window units, as a screen reports them, so the distance is exactly dx.
        engine::Vec2 centre = at(mask()->glasses());
        engine::Vec2 from{std::round(centre.x), std::round(centre.y)};
        game->down(from);
        game->frames(1);
        game->move(from + engine::Vec2{dx / 2, 0});
        game->frames(1);
        game->up(from + engine::Vec2{dx, 0});
        game->frames(1);
    }

    // Swipes the panel one page on (or back) and lets it settle.
    void turnPage(bool forward) {
        engine::Node* bg = tools()->getUINode()->childByName("bg");
        engine::Vec2 from = at(bg) + engine::Vec2{forward ? 200.0f : -200.0f, 0};
        engine::Vec2 to = from + engine::Vec2{forward ? -300.0f : 300.0f, 0};
        game->drag(from, to, 0.2);
        game->wait(0.3);
    }
    void turnTo(int page) {
        while (tools()->getCurrentPage() < page) turnPage(true);
        while (tools()->getCurrentPage() > page) turnPage(false);
    }

    // Picks a tool up: down on it and pulled up out of the panel, held until it sits in the hand.
    void pickUp(const std::string& page, const char* name) {
        finger_ = at(tool(page, name));
        game->down(finger_);
        game->frames(1);
        finger_ = finger_ + engine::Vec2{0, 90 * ScreenManager::getScreenSmallScale680_1024()};
        game->move(finger_);
        game->frames(1);
        game->wait(0.55);
    }
    // Where the finger must be for the carried tool to work at point.
    engine::Vec2 fingerFor(engine::Vec2 point) const { return point - (tools()->workingPoint(finger_) - finger_); }
    // The carried tool's working point through each point in turn, one move a frame.
    void workAt(const std::vector<engine::Vec2>& points) {
        for (engine::Vec2 p : points) {
            finger_ = fingerFor(p);
            game->move(finger_);
            game->frames(1);
        }
    }
    void workOn(const engine::Node* target, int moves = 1) {
        engine::Vec2 p = at(target);
        for (int i = 0; i < moves; ++i) workAt({p + engine::Vec2{float(i % 2), 0}});
    }
    void release() {
        game->up(finger_);
        game->frames(1);
    }
    // Pick up, work on target, let go, and let the copy fly home.
    void use(const std::string& page, const char* name, const engine::Node* target, int moves = 1) {
        pickUp(page, name);
        workOn(target, moves);
        release();
        game->wait(0.4);
    }

    engine::Vec2 finger_;
};
