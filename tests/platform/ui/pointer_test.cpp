/*
 * Drives the interface with simulated touches, wheel, keys and text, and checks which widget
 * reacts. Input is queued and takes effect in the next Step; Tap and Drag wrap this for the common
 * cases. Buttons and other controls append to the fixture's noted string, so its content shows
 * what fired, in which order and how often. Because it keeps growing until it is emptied, an
 * unwanted click also turns up in later checks.
 */
#include "platform/ui/inspection.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/slider.h"
#include "platform/ui/text_input.h"
#include "platform/ui/ui_fixture.h"

namespace hm::ui {
namespace {

constexpr Vec2 kMiddle{400, 225};

class PointerTest : public UiFixture {
protected:
    /// What a tap in the middle of the screen notes.
    std::string TapMiddle() {
        Tap(kMiddle);
        // Empties the notes, so each call reports only what has come in since the last one.
        return std::exchange(noted, {});
    }

    /// Ten buttons "0" to "9", 50 units each, in a view that shows the first two.
    ScrollView& AddList(ScrollView::Axis axis) {
        ScrollView& list = Add<ScrollView>(canvas, "list", At(0, 0, 100, 100));
        list.axis = axis;
        // Without padding the content is exactly 500 units long, which puts the end of the scroll
        // at 500 - 100 = 400.
        list.endPadding = 0;
        for (int row = 0; row < 10; ++row) {
            const float along = 25.f + 50 * row;
            AddButton(list.content(), std::to_string(row),
                      axis == ScrollView::Axis::Vertical ? At(kTop, 0, -along, 100, 50) : At(kLeft, along, 0, 50, 100));
        }
        return list;
    }
};

TEST_F(PointerTest, ATapGoesToTheFrontmostControlThatCanTakeIt) {
    Button& back = AddButton(canvas, "back", At(0, 0, 100, 100));
    Button& front = AddButton(canvas, "front", At(0, 0, 100, 100));
    // The face covers the button but handles no taps itself, so the tap has to pass up to its
    // parent.
    Add<Image>(front, "face", Fill()).solid = true;
    Add<Slider>(canvas, "bar", Fill());
    EXPECT_EQ(TapMiddle(), "front");
    EXPECT_EQ(system().selected(), &front.object());

    // A disabled button still blocks what lies behind it; only clearing blocksPointer lets the tap
    // through.
    front.interactable = false;
    EXPECT_EQ(TapMiddle(), "");
    front.blocksPointer = false;
    EXPECT_EQ(TapMiddle(), "back");

    // The dialog lies away from the middle, so it is being modal, not covering the button, that
    // stops the tap and clears the selection.
    Add<Panel>(canvas, "dialog", At(300, 0, 50, 50)).modal = true;
    EXPECT_EQ(TapMiddle(), "");
    EXPECT_EQ(system().selected(), nullptr);
    EXPECT_FALSE(ReachablePoint(back));
    back.sortingOrder = 2;
    EXPECT_EQ(TapMiddle(), "back");
    EXPECT_EQ(ReachablePoint(back), kMiddle);
}

TEST_F(PointerTest, OnlyATouchThatStaysPutOnAShownButtonIsAClick) {
    Button& button = AddButton(canvas, "b", At(0, 0, 200, 200));
    Drag(kMiddle, kMiddle + Vec2(40, 0));
    // The button ends at x 500, so these two drags start or end just outside it. They are as short
    // as the accepted one below, which leaves the crossed edge as the reason for no click.
    Drag({503, 225}, {497, 225});
    Drag({497, 225}, {503, 225});
    EXPECT_EQ(noted, "");
    Drag(kMiddle, kMiddle + Vec2(6, 0));
    EXPECT_EQ(noted, "b");

    input.PushPress(kMiddle);
    Step();
    // A press whose button is hidden before the release must not click, or the note would read
    // "bb".
    button.SetActive(false);
    input.PushRelease(kMiddle);
    Step();
    EXPECT_EQ(noted, "b");
}

TEST_F(PointerTest, ATapThatDestroysItsButtonStillCountsAsOverTheInterface) {
    Button& button = Add<Button>(canvas, "close", At(0, 0, 50, 50));
    scene().actions().Register("Close", [&] { button.object().Destroy(); });
    button.action = "Close";
    Tap(kMiddle);
    // The button is already gone here, yet the game must not take the same tap as one on the world
    // behind it.
    EXPECT_TRUE(system().IsPointerOverUi());
    Tap(kMiddle);
    EXPECT_FALSE(system().IsPointerOverUi());
}

TEST_F(PointerTest, AListScrollsAlongEitherAxisClipsAndDoesNotClickWhileDragged) {
    for (const auto& [axis, onwards] :
         {std::pair(ScrollView::Axis::Vertical, Vec2(0, -1)), std::pair(ScrollView::Axis::Horizontal, Vec2(-1, 0))}) {
        ScrollView& list = AddList(axis);
        // 70 units from the middle is outside the view, whose half is 50, on a button that is
        // clipped away. A click there would show up in the note checked below.
        Tap(kMiddle - onwards * 70.f);
        Drag(kMiddle, kMiddle + onwards * 125.f, 5, 10);
        Step(40);
        EXPECT_NEAR(list.offset(), 125, 0.01);
        // At offset 125 the middle of the view is 175 units along the content, inside button 3,
        // which covers 150 to 200.
        EXPECT_EQ(TapMiddle(), "3");

        const Object& last = *list.object().Find("9");
        EXPECT_FALSE(ReachablePoint(last));
        BringIntoView(last);
        EXPECT_EQ(list.offset(), 400);
        EXPECT_TRUE(ReachablePoint(last));
        list.object().Destroy();
    }
}

TEST_F(PointerTest, AListCoastsSpringsBackAndFollowsTheWheelWhileTheGameIsPaused) {
    scene().SetTimeScale(0);
    ScrollView& list = AddList(ScrollView::Axis::Vertical);
    Drag(kMiddle, kMiddle - Vec2(0, 60));
    Step(60);
    // The finger moved only 60 units, so the rest was coasting, which has to run although the time
    // scale is 0.
    EXPECT_GT(list.offset(), 100);
    EXPECT_LT(list.offset(), 400);

    Drag(kMiddle, kMiddle + Vec2(0, 220));
    EXPECT_LT(list.offset(), 0);
    Step(30);
    EXPECT_EQ(list.offset(), 0);

    input.PushMove(kMiddle);
    // The wheel stops dead at the end of the list, without the overshoot that a drag allows.
    input.PushWheel(-100);
    Step();
    EXPECT_EQ(list.offset(), 400);
}

TEST_F(PointerTest, SlidersAndTogglesReportThePlayersChangesOnly) {
    Slider& slider = Add<Slider>(canvas, "slider", At(0, 0, 120, 20));
    slider.action = "Note";
    slider.wholeNumbers = true;
    slider.SetValue(2);
    // The maximum is set after the value, and the 2 must still stand.
    slider.maxValue = 5;
    EXPECT_EQ(slider.value(), 2);
    // The finger leaves the slider below and beyond its right end, yet keeps control of it. Each
    // new whole value is noted once, while neither SetValue nor the press at 2 notes anything.
    Drag({390, 225}, {550, 300}, 8);
    EXPECT_EQ(noted, "345");

    Add<Toggle>(canvas, "toggle", At(0, 100, 40, 40)).action = "Note";
    Tap({400, 125});
    Tap({400, 125});
    EXPECT_EQ(noted, "345truefalse");
}

TEST_F(PointerTest, ADraggedIconIsDroppedOnWhatLiesUnderTheFingerBeforeItsDragEnds) {
    struct Piece : DragHandler {
        explicit Piece(std::string& log) : log(log) {}
        // Otherwise the dragged piece would itself be the topmost thing under the finger, and the
        // drop would never reach the one below. The object needs a Widget, as the result of Get is
        // not checked.
        void OnBeginDrag() override { object().Get<Widget>()->blocksPointer = false; }
        void OnDrag(Vec2 delta) override { object().localPosition += Vec3(delta, 0); }
        void OnDrop(DragHandler& dragged) override { log += dragged.object().name + " on " + object().name; }
        void OnEndDrag() override { log += ", end"; }
        std::string& log;
    };
    Add(canvas, "helmet", At(100, 50, 40, 40)).object().Add<Piece>(noted);
    Widget& sword = Add(AddButton(canvas, "slot", At(0, 0, 50, 50)), "sword", At(0, 0, 40, 40));
    sword.object().Add<Piece>(noted);

    // The sword lies over the slot but takes no clicks, so a plain tap still reaches the button.
    EXPECT_EQ(TapMiddle(), "slot");
    Drag(kMiddle, {500, 175}, 25);
    EXPECT_EQ(noted, "sword on helmet, end");
    EXPECT_TRUE(Near(sword.ScreenRect(), {{480, 155}, {520, 195}}));
}

TEST_F(PointerTest, TheTappedInputTakesTypingEditingAndPasting) {
    TextInput& name = Add<TextInput>(canvas, "name", At(0, 0, 200, 30));
    TextInput& secret = Add<TextInput>(canvas, "secret", At(0, -50, 200, 30));
    secret.masked = true;
    secret.maxLength = 3;
    secret.action = {"Note", "sent"};
    const auto type = [&](const char* text, std::initializer_list<InputKey> keys) {
        input.PushText(text);
        for (const InputKey key : keys) input.PushKey(key);
        Step();
    };

    // No input has been tapped yet, so this text must go nowhere.
    type("lost", {});
    Tap(kMiddle);
    // Left and Backspace remove the и before the k, and Backspace at the start does nothing,
    // leaving "Ёжk". Then "<" goes in front and Delete takes the Ё, a whole character although it
    // has two bytes.
    type("Ёжиk", {InputKey::Left, InputKey::Backspace, InputKey::Home, InputKey::Backspace});
    type("<", {InputKey::Delete});
    EXPECT_EQ(name.text(), "<жk");

    device.SetClipboard("a\nçbc");
    // Tab moves on to the second input. Pasting drops the line feed and stops at three characters,
    // not bytes, so "a\nçbc" becomes "açb".
    type("", {InputKey::Tab, InputKey::Paste, InputKey::Enter});
    EXPECT_EQ(secret.text(), "açb");
    EXPECT_EQ(TextOf(secret), "•••");
    EXPECT_EQ(noted, "sent");

    // Hiding the input ends its hold on the keyboard, so the Backspace must not shorten the text.
    secret.SetActive(false);
    type("", {InputKey::Backspace});
    EXPECT_EQ(secret.text(), "açb");
}

}  // namespace
}  // namespace hm::ui
