#pragma once

#include "engine/Engine.h"
#include "engine/core/Clock.h"
#include "engine/input/InputEvent.h"
#include "engine/scene/Node.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

/// The engine alone, on a screen of 1000 x 1000 pixels, with nothing outside it. Every character is half as wide as it
/// is high, and any sprite is a square of 100 units.
class EngineTest : public testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    /// Puts these elements on a new canvas of one unit to the pixel, and returns the canvas.
    engine::Node Build(const std::string& elements, const std::string& canvasAttributes = "");
    void Frames(int count = 1);

    /// Points are from the screen's centre. Each takes one frame.
    void Finger(engine::TouchEvent::Phase phase, engine::Vec2 point, long finger = 0);
    void Tap(engine::Vec2 point);
    void Send(engine::InputEvent event);

    std::vector<std::string> errors; ///< those left at the end fail the test

private:
    struct Nothing;

    std::unique_ptr<Nothing> outside_;
    std::unique_ptr<engine::Engine> engine_;
};
