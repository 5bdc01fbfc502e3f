// A fresh engine core without a backend for each test: empty stage 800 x 500, clock at 0.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "engine/internal.hpp"

class CoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Ends an engine an earlier test may have left running before the core is reset.
        engine::stopEngine();
        engine::internal::resetCore(800, 500);
        // The sink captures this fixture, so TearDown must put the previous one back before the
        // fixture is destroyed.
        previousSink_ = engine::setPrintSink([this](const std::string& line) { console.push_back(line); });
    }
    void TearDown() override {
        engine::internal::resetCore(800, 500);
        engine::setPrintSink(previousSink_);
    }
    static void advance(double ms) { engine::scheduler().advance(ms); }
    static double now() { return engine::scheduler().now(); }

    // Lines printed since SetUp, oldest first, for tests to search.
    std::vector<std::string> console;

private:
    std::function<void(const std::string&)> previousSink_;
};
