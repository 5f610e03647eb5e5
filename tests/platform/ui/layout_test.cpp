/*
 * Checks where widgets end up on the screen, what labels show after a change of language, and what
 * the layout audit reports. Places are given in canvas units with y pointing up, while ScreenRect
 * answers in pixels with y pointing down from the top left. The fixture's screen starts at one
 * pixel per unit, so most expected rectangles can be worked out by hand. Rectangles are read right
 * after a change, without a frame in between.
 */
#include "platform/scene/camera.h"
#include "platform/ui/image.h"
#include "platform/ui/inspection.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_fixture.h"

namespace hm::ui {
namespace {

class LayoutTest : public UiFixture {
protected:
    Label& AddLabel(Object& parent, const char* name, const Place& place, Text text) {
        Label& label = Add<Label>(parent, name, place);
        label.SetText(std::move(text));
        return label;
    }
};

TEST_F(LayoutTest, TheCanvasGrowsWithTheScreenAndKeepsToTheSafeArea) {
    const Widget& corner = Add(canvas, "corner", At(kTopRight, -30, -20, 40, 20));
    Widget& veil = Add(corner, "veil", Fill());
    veil.coversScreen = true;
    // The scale is the smaller of width / 800 and height / 450. At 1600 by 900 it is 2, so the
    // centre lies 60 pixels from the right edge and the 40 units span 1500 to 1580; at 800 by 600
    // the width holds it at 1.
    const struct {
        Screen screen;
        Rect corner;
    } cases[] = {
        {{1600, 900}, {{1500, 20}, {1580, 60}}},
        {{2000, 900}, {{1900, 20}, {1980, 60}}},
        {{800, 600}, {{750, 10}, {790, 30}}},
        {{.width = 2000, .height = 900, .insetRight = 100}, {{1800, 20}, {1880, 60}}},
    };
    for (const auto& each : cases) {
        screen = each.screen;
        // The inset of 100 moves the corner but not the veil, which ignores both its parent and
        // the safe area.
        EXPECT_TRUE(Near(corner.ScreenRect(), each.corner));
        EXPECT_TRUE(Near(veil.ScreenRect(), {{0, 0}, screen.size()}));
    }
}

TEST_F(LayoutTest, StretchPivotScaleAndTurnCarryDownToChildren) {
    Widget& parent = Add(canvas, "parent", At(0, 100, 200, 100));
    // The margins are left, top, right and bottom. The parent spans (300, 75) to (500, 175), which
    // leaves (310, 95) to (470, 135), and the plain object between them has no effect.
    const Widget& child = Add(parent.object().CreateChild("plain"), "child", Fill(10, 20, 30, 40));
    EXPECT_TRUE(Near(child.ScreenRect(), {{310, 95}, {470, 135}}));

    parent.pivot = kLeft;
    parent.object().localScale = Vec3(2);
    // With its pivot on the left edge the parent starts at x 400, and doubled it spans (400, 25)
    // to (800, 225). The margins double as well: 400 + 20 = 420 and 800 - 60 = 740.
    EXPECT_TRUE(Near(child.ScreenRect(), {{420, 65}, {740, 145}}));

    parent.object().localRotation = Euler(0, 0, -90);
    // A quarter turn clockwise about the pivot (400, 125) makes the 400 pixels of width hang down
    // from y 125 to 525.
    EXPECT_TRUE(Near(parent.ScreenRect(), {{300, 125}, {500, 525}}));
}

TEST_F(LayoutTest, AWidgetKeepsItsPlaceOnTheScreenUnderANewParent) {
    Widget& icon = Add(Add(canvas, "slot", At(kBottomLeft, 100, 60, 50, 50)), "icon", Fill(5));
    const Rect before = icon.ScreenRect();
    // The icon was stretched to its slot, so keeping the same margins under the canvas would blow
    // it up to nearly the whole screen.
    icon.SetParentInPlace(canvas);
    EXPECT_TRUE(Near(icon.ScreenRect(), before));
}

TEST_F(LayoutTest, AWorldCanvasFollowsItsPointShrinksWithDistanceAndLiesUnderTheScreen) {
    scene().Create("camera").Add<Camera>();
    Object& post = scene().Create("post", {0, 0, 25});
    post.Add<WorldCanvas>();
    const Button& sign = AddButton(post, "sign", At(0, 0, 40, 40));
    EXPECT_TRUE(Near(sign.ScreenRect(), {{380, 205}, {420, 245}}));
    // Twice the distance halves the size, from 40 pixels to 20, around the same centre.
    post.localPosition.z = 50;
    EXPECT_TRUE(Near(sign.ScreenRect(), {{390, 215}, {410, 235}}));

    Button& cover = AddButton(canvas, "cover", At(0, 0, 40, 40));
    EXPECT_EQ(TopmostAt(scene(), {400, 225}), &cover.object());
    cover.SetActive(false);
    EXPECT_EQ(TopmostAt(scene(), {400, 225}), &sign.object());
    // The point now lies behind the camera, where the sign must not catch the pointer.
    post.localPosition.z = -50;
    EXPECT_EQ(TopmostAt(scene(), {400, 225}), nullptr);
}

TEST_F(LayoutTest, KeysAndComposedTextsFollowTheLanguageEvenWhileHidden) {
    Translation day{"Day"};
    // The translator reads day by reference, so assigning day and calling LanguageChanged is
    // enough to switch the language.
    system().SetTranslator([&](const std::string&) { return day; });
    Label& keyed = AddLabel(canvas, "keyed", Fill(), Loc("Day"));
    const Label& composed = AddLabel(canvas, "composed", Fill(), [&] { return day.text + " 3"; });
    EXPECT_EQ(keyed.LayOut({200, 50}).glyphs.size(), 3u);

    keyed.SetActive(false);
    day = {"Giorno", 20};
    system().LanguageChanged();
    EXPECT_EQ(keyed.LayOut({200, 50}).glyphs.size(), 6u);
    EXPECT_EQ(keyed.LayOut({200, 50}).size, 20);
    EXPECT_EQ(composed.text(), "Giorno 3");

    // A number replaces the key, so a later change of language must not bring "Giorno" back.
    keyed.SetNumber(7);
    system().LanguageChanged();
    EXPECT_EQ(keyed.text(), "7");
}

TEST_F(LayoutTest, TheAuditReportsFaultsButNotWhatAWindowHides) {
    AddLabel(canvas, "under", At(0, 0, 200, 30), "Under a window");
    Image& window = Add<Image>(canvas, "window", At(0, 0, 400, 300));
    window.solid = true;
    AddLabel(window, "first", At(0, 0, 300, 30), "First");
    // The boxes of the two labels overlap but their words do not, and the audit goes by the words.
    AddLabel(window, "beside", At(100, 0, 300, 30), "Beside");
    EXPECT_EQ(AuditLayout(scene()), std::vector<std::string>());

    AddLabel(window, "second", At(5, 3, 100, 30), "Second");
    AddLabel(window, "tight", At(0, 60, 20, 10), "Verteidigung");
    AddLabel(window, "foreign", At(0, -60, 100, 30), "城");
    // Centred 10 units from the left edge and 40 wide, the button sticks out by 10.
    AddButton(canvas, "astray", At(kLeft, 10, 0, 40, 40)).sprite = "nothing";
    EXPECT_EQ(AuditLayout(scene()), (std::vector<std::string>{
                                        "window/tight overflows with \"Verteidigung\"",
                                        "window/foreign misses a glyph in \"城\"",
                                        "canvas/astray shows the unknown icon nothing",
                                        "canvas/astray leaves the screen",
                                        "window/second overlaps window/first",
                                    }));
}

TEST_F(LayoutTest, TheAuditReportsATextLeftInFrontOfAWindowThatOpenedAfterIt) {
    Panel& window = Add<Panel>(canvas, "window", At(0, 0, 400, 300));
    AddLabel(window, "resume", At(0, 0, 200, 30), "Resume");
    window.SetActive(false);
    // Notices let the pointer through and stand in front of the interface.
    const auto addNotice = [&](const char* name, int sortingOrder) {
        Label& notice = AddLabel(canvas, name, At(0, 0, 240, 30), "Health is already full");
        notice.blocksPointer = false;
        notice.sortingOrder = sortingOrder;
    };
    addNotice("before", 5);
    addNotice("behind", -1);
    // The frames on either side of the opening set apart what stood there before the window from
    // what came after it. Only "before" is both older than the opening and in front of the window.
    Step();
    window.SetActive(true);
    Step();
    addNotice("after", 5);
    EXPECT_EQ(AuditLayout(scene()), (std::vector<std::string>{
                                        "canvas/before stays in front of window/resume, whose window opened after it",
                                    }));

    // What covers them both, such as a video, hides the fault.
    Image& video = Add<Image>(canvas, "video", Fill());
    video.solid = true;
    // One above the notices' 5, so the video covers the notice as well as the window.
    video.sortingOrder = 6;
    EXPECT_EQ(AuditLayout(scene()), std::vector<std::string>());
}

}  // namespace
}  // namespace hm::ui
