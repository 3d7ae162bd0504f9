#pragma once
// The training screen reached as a child reaches it: home, map, the second station; then the
// dotted hints traced with a finger on the fixed clock.

#include <string>
#include <vector>

#include "engine/ui/loading_bar.h"
#include "game/app/button_layer.h"
#include "game/app/main_layer.h"
#include "game/app/screen_manager.h"
#include "game/steps/training/train_view.h"
#include "tests/support/shell_fixture.h"

class TrainingTest : public ShellTest {
protected:
    // From home through the map until the training screen is built; the clock then stands at the
    // screen's first frame.
    void enterTraining() {
        launchToHome();
        homeToMap();
        ASSERT_TRUE(game->tap("**/@MapView/root/level#2"));
        for (int i = 0; i < 600 && !train(); ++i) game->frames(1);
        ASSERT_NE(train(), nullptr);
    }
    // ... and until the curtain has gone and the first hint is there to trace.
    void enterFirstHint() {
        enterTraining();
        game->wait(1.7);
        ASSERT_EQ(train()->getStep(), TRAIN_STEP_WANYAO1_1);
    }

    TrainView* train() const { return dynamic_cast<TrainView*>(MainLayer::getInstance()->getUINode()); }
    engine::Node* ui() const { return train()->getUINode(); }
    engine::Node* child(const char* name) const { return ui()->childByName(name); }
    engine::Node* animate() const { return child("animate"); }
    float progress() const {
        return dynamic_cast<engine::LoadingBar*>(child("jindu")->childByName("pro"))->percent();
    }
    engine::Node* nextButton() const { return ButtonLayer::getInstance()->nextButton(); }

    std::vector<engine::Node*> dots(const char* hint) const { return child(hint)->children(); }
    int litDots(const char* hint) const {
        int n = 0;
        for (engine::Node* dot : dots(hint)) n += dot->opacity() == 255;
        return n;
    }
    std::vector<const char*> visibleHints() const {
        std::vector<const char*> shown;
        for (const char* name : {"tishi1", "tishi3", "tishi4", "tishi5", "tishi6"})
            if (engine::Node* n = child(name); n && n->visible()) shown.push_back(name);
        return shown;
    }
    int pops() const {
        int n = 0;
        for (const std::string& e : effects()) n += e == "doudou.mp3";
        return n;
    }

    static engine::Vec2 at(engine::Node* node) { return automation::Harness::centreOf(*node); }
    // One stroke: down on the first of the dots, through every one of them a frame apart, up on
    // the last.
    void stroke(const std::vector<engine::Node*>& path) {
        game->down(at(path.front()));
        game->frames(1);
        for (engine::Node* dot : path) {
            game->move(at(dot));
            game->frames(1);
        }
        game->up(at(path.back()));
        game->frames(1);
    }
    void trace(const char* hint) { stroke(dots(hint)); }
};
