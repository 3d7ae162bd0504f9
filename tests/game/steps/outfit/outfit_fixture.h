#pragma once
// The dress-up screen and the stage reached as a child reaches them: home, the map, the fifth or
// sixth station; then the girl's holders, her arms and the outfit numbers looked at.

#include <string>
#include <vector>

#include "engine/media/recording_audio.h"
#include "game/app/main_layer.h"
#include "game/app/ui_layer.h"
#include "game/state/data_manager.h"
#include "game/steps/outfit/dress_up_list_view.h"
#include "game/steps/outfit/dress_up_tool_view.h"
#include "game/steps/outfit/dress_up_view.h"
#include "game/steps/outfit/show_view.h"
#include "tests/support/shell_fixture.h"

class OutfitTest : public ShellTest {
protected:
    void enterStation(int station) {
        launchToHome();
        homeToMap();
        ASSERT_TRUE(game->tap("**/@MapView/root/level#" + std::to_string(station)));
        game->wait(3.0);
    }
    void enterDressUp() {
        enterStation(5);
        ASSERT_NE(dressUp(), nullptr);
    }
    // The stage, with the you-may-like panel that slides in over it closed again.
    void enterShow() {
        enterStation(6);
        ASSERT_NE(show(), nullptr);
        game->wait(1.0);
        ASSERT_TRUE(game->tap("**/@CaiNiXiHuanView/**/btn_close"));
        game->wait(0.7);
    }

    static DressUpView* dressUp() { return dynamic_cast<DressUpView*>(MainLayer::getInstance()->getUINode()); }
    static ShowView* show() { return dynamic_cast<ShowView*>(MainLayer::getInstance()->getUINode()); }
    static SaveFaceView* screen() { return dynamic_cast<SaveFaceView*>(MainLayer::getInstance()->getUINode()); }
    static engine::Node* girl() { return screen()->getUINode()->childByName("girl"); }
    static engine::Node* holder(const std::string& name) { return girl()->childByName(name); }
    // The picture a holder shows; "" when it is empty.
    static std::string worn(const std::string& name) {
        engine::Node* h = holder(name);
        if (!h || h->children().empty()) return "";
        return h->children().front()->pictureName();
    }
    static std::string piece(const std::string& prefix, int n) {
        return n < 1 ? "" : "5/zhuangban/" + prefix + std::to_string(n) + ".png";
    }
    static int arms() {
        bool first = holder("shou1")->visible(), second = holder("shou2")->visible();
        return first && !second ? 1 : second && !first ? 2 : 0;
    }
    static DataManager* data() { return DataManager::getInstance(); }

    // Sparkles since the last look (each plays the glitter once); the look counts them seen.
    int sparkles() {
        int n = 0;
        for (const std::string& e : effects()) n += e == "dress.mp3";
        const int fresh = n - sparklesSeen_;
        sparklesSeen_ = n;
        return fresh;
    }
    void forgetSparkles() { sparkles(); }

    DressUpListView* list() const { return dressUp()->getListView(); }
    DressUpToolView* tools() const { return dressUp()->getToolView(); }
    ListIconView* icon(int index) const { return list()->icons().at(index).get(); }

private:
    int sparklesSeen_ = 0;
};
