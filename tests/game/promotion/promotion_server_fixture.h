#pragma once
// The game, past consent, talking to our own loopback catalogue server, with the log kept.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "apps/spotlight/automation/harness.h"
#include "apps/spotlight/demo_catalogue/demo_catalogue_server.h"
#include "engine/core/log.h"
#include "engine/io/files.h"
#include "game/promotion/promotion_address.h"
#include "tests/support/log_capture.h"

class PromotionServerTest : public testing::Test {
protected:
    void SetUp() override {
        server_ = std::make_unique<DemoCatalogueServer>(engine::Files::locatePack() + "/promotion_demo");
        ASSERT_TRUE(server_->start());
        PromotionAddress::getInstance().setBaseAddress(server_->baseUrl());
        harness_.storeBool("yinsi_agree", true);
    }
    void TearDown() override {
        PromotionAddress::getInstance().setBaseAddress("");
    }
    // The answers come from another thread: frames go by, a little real time between them, until
    // the game has them. Bounded, so a broken server fails the test instead of hanging it.
    bool waitUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 400 && !done(); ++i) {
            harness_.frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return done();
    }

    automation::Harness harness_;
    std::unique_ptr<DemoCatalogueServer> server_;
    LogCapture capture_;
    std::vector<std::string>& log_ = capture_.lines();
};
