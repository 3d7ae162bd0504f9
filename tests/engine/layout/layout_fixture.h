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

class LayoutFixture : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/spotlight-layout-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root_ = pattern;
        engine::Director::instance().reset();
        engine::Files::instance().reset();
        engine::Files::instance().setRoot(root_.string());
        engine::LayoutCache::instance().clear();
        previousSink_ = engine::setLogSink([this](std::string_view line) { log_.emplace_back(line); });
    }
    void TearDown() override {
        engine::setLogSink(previousSink_);
        engine::LayoutCache::instance().clear();
        engine::Director::instance().reset();
        engine::Files::instance().reset();
        std::filesystem::remove_all(root_);
    }

    void put(const std::string& name, const std::string& text) {
        std::filesystem::path p = root_ / name;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << text;
    }
    void putPicture(const std::string& name, int width, int height) {
        std::filesystem::path p = root_ / name;
        std::filesystem::create_directories(p.parent_path());
        engine::Ref<engine::Image> image(engine::Image::create(width, height));
        ASSERT_TRUE(image->savePng(p.string()));
    }
    size_t logged(const std::string& part) const {
        return std::count_if(log_.begin(), log_.end(),
                             [&](const std::string& line) { return line.find(part) != std::string::npos; });
    }
    std::string logText() const {
        std::string all;
        for (const auto& line : log_) all += line + "\n";
        return all;
    }

    std::filesystem::path root_;
    std::vector<std::string> log_;
    engine::LogSink previousSink_;
};
