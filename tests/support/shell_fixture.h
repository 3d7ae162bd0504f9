#pragma once
// The game launched headless on the script host with a store of its own and the real pack.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "apps/spotlight/automation/harness.h"
#include "engine/core/node.h"
#include "engine/media/recording_audio.h"
#include "engine/store/store.h"
#include "game/state/local_manager.h"
#include "tests/support/temp_dir.h"

class ShellTest : public ::testing::Test {
protected:
    void SetUp() override { open(); }
    void TearDown() override {
        LocalManager::setWriteObserver(nullptr);
        game.reset();
    }
    // A new run of the app on the same store.
    void restart() {
        game.reset();
        written.clear();
        open();
    }

    // Consent given earlier: launch and let the logo pass to a settled home screen.
    void launchToHome() {
        game->storeBool("yinsi_agree", true);
        game->launch();
        game->wait(4.5);
    }
    void homeToMap() {
        ASSERT_TRUE(game->tap("**/@HomeView/root/start"));
        game->wait(1.25 + 2.7);
    }

    std::vector<std::string> calledMethods() const {
        std::vector<std::string> names;
        for (const auto& c : game->host().calls()) names.push_back(c.method);
        return names;
    }
    int callCount(const std::string& method) const {
        int n = 0;
        for (const auto& c : game->host().calls()) n += c.method == method;
        return n;
    }
    std::vector<std::string> effects() const {
        std::vector<std::string> played;
        for (const auto& r : engine::RecordingAudio::installed()->records())
            if (r.operation == "playEffect") played.push_back(r.path);
        return played;
    }
    bool visible(const std::string& path) const {
        engine::Node* n = game->find(path);
        return n && n->visible();
    }

    void open() {
        automation::HarnessOptions options;
        options.dataDir = dataDir;
        game = std::make_unique<automation::Harness>(options);
        LocalManager::setWriteObserver([this](std::string_view key) { written.emplace_back(key); });
    }

    TempDir tempDir{"spotlight-shell"};
    std::string dataDir = tempDir.str();
    std::unique_ptr<automation::Harness> game;
    std::vector<std::string> written;
};
