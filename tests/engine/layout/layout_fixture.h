/*
 * Gives each layout test a fresh start on the shared Director, Files and LayoutCache, with Files
 * rooted in a directory of the test's own. A test writes its layouts and pictures first, then
 * loads them by the same relative names, and reads what was logged at the end. A derived fixture
 * with its own SetUp has to call this one before it writes or loads anything, as the resets would
 * undo its work.
 */
#pragma once
// A temporary asset pack for layout tests, with the log lines they cause.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/director.h"
#include "engine/core/log.h"
#include "engine/io/files.h"
#include "engine/layout/layout_cache.h"
#include "engine/media/image.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

class LayoutFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Director::instance().reset();
        engine::Files::instance().reset();
        engine::Files::instance().setRoot(root_.string());
        engine::LayoutCache::instance().clear();
    }
    void TearDown() override {
        engine::LayoutCache::instance().clear();
        engine::Director::instance().reset();
        engine::Files::instance().reset();
    }

    void put(const std::string& name, const std::string& text) { dir_.put(name, text); }
    // The picture is written straight to its path, so the parent directories are made here. A
    // failed ASSERT leaves only this helper; the calling test goes on.
    void putPicture(const std::string& name, int width, int height) {
        std::filesystem::path p = root_ / name;
        std::filesystem::create_directories(p.parent_path());
        engine::Ref<engine::Image> image(engine::Image::create(width, height));
        ASSERT_TRUE(image->savePng(p.string()));
    }
    size_t logged(const std::string& part) const { return size_t(capture_.count(part)); }
    std::string logText() const {
        std::string all;
        for (const auto& line : log_) all += line + "\n";
        return all;
    }

    TempDir dir_{"spotlight-layout"};
    std::filesystem::path root_ = dir_.path();
    LogCapture capture_;
    std::vector<std::string>& log_ = capture_.lines();
};
