/*
 * Draws interface scenes into an offscreen window and checks the captured pixels. Each test builds
 * widgets on the fixture's canvas, calls Draw and then reads the frame that Draw left behind. The
 * window is 800 by 450, at which one canvas unit is one pixel, so places in the layout can be
 * compared with pixels directly.
 */
#include <GLES3/gl3.h>

#include <algorithm>

#include "platform/render/frame_capture.h"
#include "platform/render/renderer.h"
#include "platform/render/window.h"
#include "platform/ui/interface_renderer.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_fixture.h"

namespace hm::ui {
namespace {

class DrawingTest : public UiFixture {
protected:
    /// Draws the interface over black.
    void Draw() {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        interface.Draw(scene());
        frame = CaptureFrame({screen.width, screen.height});
    }

    // Four bytes a pixel with red first, and rows counted from the top; the coordinates are not
    // checked.
    int RedAt(int x, int y) const { return frame.pixels[(y * frame.size.x + x) * 4]; }

    Image& AddDisc(const Place& place) {
        Image& disc = Add<Image>(canvas, "disc", place);
        disc.sprite = "kit/disc";
        return disc;
    }

    Window window{{.width = 800, .height = 450, .offscreen = true}};
    Renderer renderer{assets};
    InterfaceRenderer interface { assets, renderer.pictures() };
    Bitmap frame;
};

TEST_F(DrawingTest, ClipsFadesAndRevealsWhereTheLayoutSays) {
    Widget& view = Add(canvas, "view", At(kTopLeft, 50, -50, 40, 40));
    view.clipsChildren = true;
    view.alpha = 0.5f;
    // The box reaches 20 units past the view on each side, from 10 to 90, but may show only from
    // 30 to 70. Half alpha over black gives 127.5, hence 128 within 1.
    Add<Box>(view, "box", Fill(-20));
    // 0.3 of a turn is 108 degrees clockwise from the top: (440, 230) lies at about 97 degrees and
    // shows, (420, 245) at 135 and does not.
    AddDisc(At(0, 0, 100, 100)).reveal = {Reveal::Mode::Radial, 0.3f};
    // The disc spans rows 175 to 275, so its lowest quarter starts at row 250, between the two
    // rows probed.
    AddDisc(At(200, 0, 100, 100)).reveal = {Reveal::Mode::FromBottom, 0.25f};
    Draw();

    EXPECT_NEAR(RedAt(30, 30), 128, 1);
    EXPECT_EQ(RedAt(29, 30) + RedAt(30, 29) + RedAt(70, 69) + RedAt(69, 70), 0);
    EXPECT_EQ(RedAt(420, 205), 255);
    EXPECT_EQ(RedAt(440, 230), 255);
    EXPECT_EQ(RedAt(420, 245) + RedAt(380, 205), 0);
    EXPECT_EQ(RedAt(600, 255), 255);
    EXPECT_EQ(RedAt(600, 245), 0);
}

TEST_F(DrawingTest, LooksTheSameAfterTheAtlasHasStartedAfresh) {
    Add<Label>(canvas, "label", At(-200, 0, 200, 50)).SetText("Hearthmark");
    Add<Box>(canvas, "box", At(200, 0, 50, 50));
    Image& disc = AddDisc(At(0, 0, 100, 100));
    Draw();
    const Bitmap before = frame;

    // Each of these sizes takes a texture of its own, and together they pass what the atlas may hold.
    for (int side = 1100; side < 1105; ++side) {
        disc.size = Vec2(side);
        Draw();
    }
    disc.size = Vec2(100);
    Draw();
    // The label and the box never changed, so a place remembered from before the atlas was emptied
    // would show up here as wrong pixels.
    EXPECT_TRUE(std::ranges::equal(frame.pixels, before.pixels, [](int a, int b) { return std::abs(a - b) <= 2; }));
}

}  // namespace
}  // namespace hm::ui
