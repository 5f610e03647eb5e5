/*
 * Answers questions about the interface from its arrangement and hit tests, without painting.
 * Positions are worked out again on each call, so an answer holds only until the scene changes.
 */
#include "platform/ui/inspection.h"

#include <algorithm>

#include "platform/ui/arrangement.h"
#include "platform/ui/canvas.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text_input.h"

namespace hm::ui {
namespace {

/// Whether a touch that stops at `hit` counts as a touch on `target`.
bool Reaches(const Widget& hit, const Object& target) {
    // A control that takes presses must receive the touch itself, except that a scroll view also
    // counts touches on its contents. For other targets a touch on something inside or around them
    // is enough, such as the button that holds a label.
    const Control* receiver = ControlOf(hit);
    if (const Control* wanted = target.Get<Control>(); wanted && wanted->TakesPress()) {
        return receiver == wanted || (target.Get<ScrollView>() && hit.object().IsWithin(target));
    }
    return hit.object().IsWithin(target) || target.IsWithin(hit.object());
}

}  // namespace

std::optional<Rect> ScreenRectOf(const Object& object) {
    // The nearest canvas decides, starting with the object itself.
    for (const Object* above = &object; above; above = above->parent()) {
        if (const Canvas* canvas = above->Get<Canvas>()) {
            if (canvas->Depth() < 0) break;
            return FrameOf(object).ScreenRect();
        }
    }
    return std::nullopt;
}

Object* TopmostAt(Scene& scene, Vec2 pixel) {
    const Widget* hit = HitTest(Arrange(scene), pixel);
    return hit ? &hit->object() : nullptr;
}

std::optional<Vec2> ReachablePoint(const Object& object) {
    const std::optional<Rect> rect = ScreenRectOf(object);
    if (!rect || !object.activeInHierarchy()) return std::nullopt;
    const std::vector<Placed> arranged = Arrange(object.scene());
    constexpr float kShares[] = {0.5f, 0.25f, 0.75f};
    // Tries nine points, centre first: in a 200 by 100 rectangle at the origin, (100, 50), then
    // (50, 50), (150, 50) and (100, 25). An object that shows only between these points yields
    // nothing.
    for (const float down : kShares) {
        for (const float across : kShares) {
            const Vec2 pixel = rect->min + rect->size() * Vec2(across, down);
            const Widget* hit = HitTest(arranged, pixel);
            if (hit && Reaches(*hit, object)) return pixel;
        }
    }
    return std::nullopt;
}

std::vector<Control*> ShownControls(Scene& scene) {
    std::vector<Control*> controls;
    for (const Placed& placed : Arrange(scene)) {
        auto* control = dynamic_cast<Control*>(placed.widget);
        if (control && !control->action.name.empty()) controls.push_back(control);
    }
    return controls;
}

std::optional<std::string> TextOf(const Object& object) {
    if (const Label* label = object.Get<Label>()) return label->text();
    if (const TextInput* input = object.Get<TextInput>()) return input->ShownText();
    // Searches depth first, so a whole branch is tried before the next child.
    for (const Object* child : object.children()) {
        if (std::optional<std::string> text = TextOf(*child)) return text;
    }
    return std::nullopt;
}

void BringIntoView(const Object& object) {
    // Starts at the parent, so a scroll view is not asked to scroll to itself. Inner views go
    // first, since their scrolling moves the object within the outer ones.
    for (const Object* above = object.parent(); above; above = above->parent()) {
        if (ScrollView* view = above->Get<ScrollView>()) view->BringIntoView(object);
    }
}

}  // namespace hm::ui
