#pragma once
// The game launched headless to a settled home screen on a store of its own, with the reward
// panels opened on the UI layer as the bar opens them.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "apps/spotlight/automation/harness.h"
#include "engine/core/node.h"
#include "engine/media/recording_audio.h"
#include "engine/store/store.h"
#include "game/app/ui_layer.h"
#include "game/rewards/achievement_manager.h"
#include "game/rewards/collection_manager.h"
#include "game/rewards/daily_manager.h"
#include "game/state/local_manager.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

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
        open();
        // Only what the test itself brings about, not the harness's start.
        capture.emplace();
    }
    void TearDown() override {
        capture.reset();
        LocalManager::setWriteObserver(nullptr);
        game.reset();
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
    int logCount(const std::string& what) const { return capture->count(what); }

    void open() {
        automation::HarnessOptions options;
        options.dataDir = dataDir;
        game = std::make_unique<automation::Harness>(options);
    }

    TempDir dir{"spotlight-rewards"};
    const std::string dataDir = dir.str();
    std::unique_ptr<automation::Harness> game;
    std::optional<LogCapture> capture;
};

}  // namespace rewards_test
