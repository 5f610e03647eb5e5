/*
 * Gives UI tests a canvas in a running scene and a finger to work it with. Gestures are pushed
 * into `input` with a step after each, so that press, moves and release reach the UI in separate
 * frames. Buttons made here share the action "Note", which strings their names together in `noted`
 * in the order they act.
 */
#pragma once

#include "platform/engine_fixture.h"
#include "platform/ui/canvas.h"
#include "platform/ui/control.h"
#include "platform/ui/ui_system.h"

namespace hm::ui {

/// A canvas on a screen of one pixel to the unit, whose centre is the pixel (400, 225).
class UiFixture : public EngineFixture {
protected:
    UiFixture() {
        screen = {.width = 800, .height = 450};
        scene().actions().Register("Note", [this](std::string word) { noted += word; });
    }

    UiSystem& system() { return scene().System<UiSystem>(); }

    /// A button that appends its name to `noted`.
    Button& AddButton(Object& parent, const std::string& name, const Place& place) {
        Button& button = Add<Button>(parent, name, place);
        button.action = {"Note", name};
        return button;
    }

    void Tap(Vec2 pixel) { Drag(pixel, pixel, 0); }

    // The finger moves in equal parts: 4 frames from x 0 to 100 pass 25, 50, 75 and 100. With 0
    // frames, as in Tap, the loop and its division are skipped. The resting frames hold the finger
    // still before the release.
    void Drag(Vec2 from, Vec2 to, int frames = 4, int restingFrames = 0) {
        input.PushPress(from);
        Step();
        for (int frame = 1; frame <= frames; ++frame) {
            input.PushMove(Lerp(from, to, static_cast<float>(frame) / frames));
            Step();
        }
        Step(restingFrames);
        input.PushRelease(to);
        Step();
    }

    Canvas& canvas = scene().Create("canvas").Add<Canvas>();
    std::string noted;
};

// The two corners share one tolerance: their distances are added before the comparison.
inline testing::AssertionResult Near(const Rect& actual, const Rect& expected) {
    if (glm::distance(actual.min, expected.min) + glm::distance(actual.max, expected.max) < 0.01f) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "it reaches from " << actual.min.x << ", " << actual.min.y << " to "
                                       << actual.max.x << ", " << actual.max.y;
}

}  // namespace hm::ui
