#pragma once
// The game launched headless to a settled home screen on a store of its own, with the reward
// panels opened on the UI layer as the bar opens them.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "apps/spotlight/automation/harness.h"
#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/media/recording_audio.h"
#include "engine/store/store.h"
#include "game/app/ui_layer.h"
#include "game/rewards/achievement_manager.h"
#include "game/rewards/collection_manager.h"
#include "game/rewards/daily_manager.h"
#include "game/state/local_manager.h"

namespace rewards_test {

// The first child of that name and tag.
inline engine::Node* child(engine::Node* parent, const char* name, int tag) {
    if (!parent) return nullptr;
    for (engine::Node* c : parent->children())
        if (c->name() == name && c->tag() == tag) return c;
    return nullptr;
}

class RewardsTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/spotlight-rewards-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dataDir = pattern;
        open();
        logs.clear();
        previousSink = engine::setLogSink([this](std::string_view line) { logs.emplace_back(line); });
    }
    void TearDown() override {
        engine::setLogSink(previousSink);
        LocalManager::setWriteObserver(nullptr);
        game.reset();
        std::filesystem::remove_all(dataDir);
    }
    // A new run of the app on the same store.
    void restart() {
        game.reset();
        open();
    }
    // Consent given earlier, the day of the month pinned: the logo passes to a settled home screen.
    void launchToHome(int day = 10) {
        game->storeBool("yinsi_agree", true);
        game->setDay(day);
        game->launch();
        game->wait(4.5);
    }
    // The same, with today's reward already taken, so no daily panel covers home.
    void launchToQuietHome() {
        game->storeInt("dailyTime", 10);
        game->storeBool("daily1_open", true);
        launchToHome(10);
    }

    // The collection grows itself; the other panels open through the pop-up stack.
    template <class View>
    View* openPanel(ADD_UI_TYPE type = ADD_UI_SCALE) {
        View* panel = View::create();
        UiLayer::getInstance()->addSUINode(panel, type);
        game->wait(0.6);  // the pop-up's opening
        return panel;
    }
    int effectCount(const std::string& path) const {
        int n = 0;
        for (const auto& r : engine::RecordingAudio::installed()->records())
            n += r.operation == "playEffect" && r.path.find(path) != std::string::npos;
        return n;
    }
    int logCount(const std::string& what) const {
        int n = 0;
        for (const std::string& line : logs) n += line.find(what) != std::string::npos;
        return n;
    }

    void open() {
        automation::HarnessOptions options;
        options.dataDir = dataDir;
        game = std::make_unique<automation::Harness>(options);
    }

    std::string dataDir;
    std::unique_ptr<automation::Harness> game;
    std::vector<std::string> logs;
    engine::LogSink previousSink;
};

}  // namespace rewards_test
