#pragma once
// A test fixture with a private X server and the game ready to start on it.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "harness/window/windowed_game.hpp"
#include "harness/xvfb_display.hpp"

namespace app_testing {

class WindowedGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        display_ = XvfbDisplay::Start(error);
        ASSERT_NE(display_, nullptr) << error;
        game_.emplace(*display_);
    }

    // Starts the game and waits for its painting screen.
    void StartOnPaintingScreen() {
        ASSERT_TRUE(game_->Start());
        ASSERT_TRUE(game_->WaitForPaintingScreen());
    }

    std::unique_ptr<XvfbDisplay> display_;
    std::optional<WindowedGame> game_;
};

}  // namespace app_testing
