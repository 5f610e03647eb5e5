/*
 * Turns each frame's pointer, wheel and keyboard input into calls on the widgets of one scene. A
 * touch goes through `Press`, `Hold` and `Release`: the first remembers what was hit, the second
 * makes a drag of it once it has strayed far enough, and the last ends it as a click, a drop or
 * the end of a drag. Pressed and dragged widgets are kept in handles and tested again before use,
 * since they may go away while the touch lasts.
 */
#include "platform/ui/ui_system.h"

#include <algorithm>
#include <limits>

#include "platform/content/asset_files.h"
#include "platform/input/input.h"
#include "platform/platform.h"
#include "platform/ui/arrangement.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text_input.h"

namespace hm::ui {
namespace {

/// A touch that strays further than this, in canvas units, is a drag.
constexpr float kDragThreshold = 10;

/// Keeps the fonts open from one scene to the next.
struct FontLibrary {
    explicit FontLibrary(AssetFiles& /*assets*/) {}

    text::Fonts fonts;
};

}  // namespace

void UiSystem::SetTranslator(Translator translator) {
    translator_ = std::move(translator);
    LanguageChanged();
}

Translation UiSystem::Translate(const std::string& key) const {
    // Without a translator a key reads as itself.
    return translator_ ? translator_(key) : Translation{key};
}

const text::Fonts& UiSystem::fonts() const {
    return scene_.platform().assets.Get<FontLibrary>().fonts;
}

void UiSystem::Register(Canvas& canvas) {
    std::erase(canvases_, Handle<Canvas>());
    canvases_.push_back(canvas);
}

void UiSystem::WindowOpened(Panel& window) {
    // Taking the window out before adding it keeps one entry for each and puts a reopened one
    // last, so the list stays in order of opening.
    std::erase_if(windows_, [&window](const Handle<Panel>& each) { return !each || each.get() == &window; });
    windows_.push_back(window);
}

double UiSystem::NewestWindowOpening() const {
    const auto open = std::find_if(windows_.rbegin(), windows_.rend(),
                                   [](const Handle<Panel>& window) { return window && window->running(); });
    // With no window open, minus infinity makes any real time count as later.
    return open == windows_.rend() ? -std::numeric_limits<double>::infinity() : (*open)->openedAt();
}

TextInput* UiSystem::focused() const {
    // Tested at each read, so an input that is hidden or disabled loses the keyboard without
    // having to report it.
    return focused_ && focused_->running() && focused_->interactable ? focused_.get() : nullptr;
}

Widget* UiSystem::HitAt(Vec2 pixel) const {
    return HitTest(Arrange(scene_), pixel);
}

bool UiSystem::IsPointerOverUi() const {
    const Pointer& pointer = scene_.platform().input.pointer();
    // During a touch this is the answer found in `BeforeUpdate`; otherwise the widgets are
    // searched now.
    return pointer.touching() ? pointerOverUi_ : HitAt(pointer.position) != nullptr;
}

void UiSystem::BeforeUpdate() {
    const Input& input = scene_.platform().input;
    const Pointer& pointer = input.pointer();
    // Comes before the touch, so what was typed in the frame of a tap still goes to the input that
    // had the keyboard.
    if (focused_) RouteKeyboard();
    if (input.wheel() != 0) RouteWheel(pointer.position, input.wheel());
    if (!pointer.touching()) return;

    Widget* hit = HitAt(pointer.position);
    pointerOverUi_ = hit != nullptr;
    if (pointer.phase == PointerPhase::Began) return Press(hit, pointer.position);
    // The lifting itself is no pause in a drag, and must not slow a flick down.
    if (pointer.phase != PointerPhase::Ended || pointer.delta != Vec2{}) Hold(pointer.position, pointer.delta);
    // Searched again, because the callbacks of a drag may have changed what lies under the
    // pointer.
    if (pointer.phase == PointerPhase::Ended) Release(HitAt(pointer.position));
}

void UiSystem::RouteWheel(Vec2 pixel, float steps) const {
    const Widget* hit = HitAt(pixel);
    if (ScrollView* view = hit ? FindUpwards<ScrollView>(&hit->object()) : nullptr) view->OnWheel(steps);
}

void UiSystem::Press(Widget* hit, Vec2 pixel) {
    Control* control = hit ? ControlOf(*hit) : nullptr;
    touched_ = hit;
    pressPixel_ = pixel;
    dragging_ = false;
    selected_ = control ? &control->object() : nullptr;
    pressed_ = control && control->interactable ? control : nullptr;
    // Anything but a text input gives null here, so a press elsewhere takes the keyboard away.
    focused_ = dynamic_cast<TextInput*>(pressed_.get());
    if (pressed_) pressed_->OnPress(pixel);
}

void UiSystem::Hold(Vec2 pixel, Vec2 delta) {
    if (!dragging_) {
        // The first step of a drag covers the whole way from the press, so the distance spent on
        // the threshold is not lost. At a canvas scale of 2 the threshold is 20 pixels.
        delta = pixel - pressPixel_;
        if (glm::length(delta) <= kDragThreshold * CanvasScale(scene_.platform().screen)) return;
        BeginDrag(delta);
    }
    if (draggedControl_ && draggedControl_->running()) draggedControl_->OnDrag(pixel, delta);
    if (draggedHandler_ && delta != Vec2{}) draggedHandler_->OnDrag({delta.x, -delta.y});
}

void UiSystem::BeginDrag(Vec2 direction) {
    dragging_ = true;
    // This empties `pressed_`, so a touch that has become a drag no longer ends in a click.
    EndPress();
    if (!touched_) return;
    draggedHandler_ = FindUpwards<DragHandler>(&touched_->object());
    // A handler takes the drag before any control does, even a scroll view that lies between it
    // and the touched widget.
    if (draggedHandler_) return draggedHandler_->OnBeginDrag();
    // Asking for the direction lets a vertical drag that starts on a horizontal list pass to a
    // vertical view around it.
    draggedControl_ = FindUpwards<Control>(&touched_->object(), [direction](const Control& control) {
        return control.interactable && control.TakesDrag(direction);
    });
}

void UiSystem::EndPress() {
    // Emptied before the call, so that the end of a press is told only once.
    if (const Handle<Control> control = std::exchange(pressed_, {})) control->OnPressEnd();
}

void UiSystem::Release(Widget* hit) {
    // Copied because `EndPress` empties the member, while the click below still has to know which
    // control was pressed.
    const Handle<Control> pressed = pressed_;
    touched_ = nullptr;
    EndPress();
    if (pressed && pressed->interactable && hit && pressed == ControlOf(*hit)) pressed->OnClick();
    if (const Handle<Control> control = std::exchange(draggedControl_, {})) control->OnDragEnd();
    if (const Handle<DragHandler> dragged = std::exchange(draggedHandler_, {})) {
        DragHandler* target = hit ? FindUpwards<DragHandler>(&hit->object()) : nullptr;
        // The drop comes before the end of the drag. It may destroy what was dragged, hence the
        // second test below.
        if (target && dragged != target) target->OnDrop(*dragged);
        if (dragged) dragged->OnEndDrag();
    }
}

void UiSystem::RouteKeyboard() {
    focused_ = focused();
    const Input& input = scene_.platform().input;
    if (focused() && !input.text().empty()) focused_->Type(input.text());
    for (const InputKey key : input.keys()) {
        // The last key may have called an action that closed or disabled the input, so the focus
        // is tested before each one.
        if (!focused()) return;
        key == InputKey::Tab ? FocusNextInput() : focused_->OnKey(key);
    }
}

void UiSystem::FocusNextInput() {
    const std::vector<Placed> arranged = Arrange(scene_);
    std::vector<TextInput*> inputs;
    for (const Placed& placed : arranged) {
        auto* input = dynamic_cast<TextInput*>(placed.widget);
        // An input whose centre is covered, for instance by a window, is left out, so Tab stays
        // among those that a tap could reach.
        if (input && input->interactable && HitTest(arranged, placed.frame.ScreenRect().centre()) == input) {
            inputs.push_back(input);
        }
    }
    const auto current = std::ranges::find(inputs, focused_.get());
    if (current == inputs.end()) return;
    // Goes on in the order of arrangement, and from the last input back to the first.
    focused_ = current + 1 == inputs.end() ? inputs.front() : current[1];
    focused_->OnKey(InputKey::End);
}

}  // namespace hm::ui
