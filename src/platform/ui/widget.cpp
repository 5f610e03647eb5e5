/*
 * Turns a widget's anchors, pivot, size and local transform into a frame on the screen, and a
 * pixel back into a local position. FrameOf climbs through the parents and combines their
 * transforms, so an answer follows the fields as they stand at the call. Frames measure from their
 * centre, hence the kCentre taken off anchors and pivots. PositionAt undoes the placement in
 * FrameIn, so the two formulas must change together.
 */
#include "platform/ui/widget.h"

#include "platform/core/screen.h"
#include "platform/platform.h"
#include "platform/ui/control.h"
#include "platform/ui/ui_system.h"

namespace hm::ui {
namespace {

/// An object's scale and its turn about z.
Affine ScaleAndTurn(const Object& object) {
    // Holds for a turn purely about z: a quarter turn has w = z = 0.707, which gives cosine 0 and
    // sine 1.
    const Quat& turn = object.localRotation;
    const float cosine = turn.w * turn.w - turn.z * turn.z;
    const float sine = 2 * turn.w * turn.z;
    return {Vec2(cosine, sine) * object.localScale.x, Vec2(-sine, cosine) * object.localScale.y};
}

Frame ParentFrame(const Object& object) {
    return object.parent() ? FrameOf(*object.parent()) : Frame{};
}

}  // namespace

void Widget::SetPlace(const Place& place) {
    object().localPosition = Vec3(place.position, 0);
    size = place.size;
    anchorMin = place.anchorMin;
    anchorMax = place.anchorMax;
    pivot = place.pivot;
}

void Widget::ShowInFront() {
    object().SetAsLastSibling();
    SetActive(true);
}

Rect Widget::ScreenRect() const {
    return FrameOf(object()).ScreenRect();
}

Vec3 Widget::PositionAt(Vec2 pixel) const {
    const Frame parent = ParentFrame(object());
    return {parent.toScreen.Undo(pixel) - parent.size * (glm::mix(anchorMin, anchorMax, pivot) - kCentre), 0};
}

void Widget::SetParentInPlace(Object& parent) {
    // Taken before the move, since FrameOf reads whichever parent the object has now.
    const Frame before = FrameOf(object());
    object().SetParent(parent);
    size = before.size - ParentFrame(object()).size * (anchorMax - anchorMin);
    object().localPosition = PositionAt(before.toScreen.Apply(before.size * (pivot - kCentre)));
}

Frame Widget::FrameIn(const Frame& parent) const {
    if (coversScreen) {
        const Vec2 pixels = platform().screen.size();
        const float scale = std::max(glm::length(parent.toScreen.xAxis), 1e-3f);
        // The y axis is negative because pixels count downwards; 1920 by 1080 pixels at scale 1.5
        // make 1280 by 720 units.
        return {{{scale, 0}, {0, -scale}, pixels / 2.f}, pixels / scale};
    }
    // Anchors that lie apart stretch the widget: a parent 400 wide, anchors 0 and 1 and a size of
    // -20 give 380.
    const Vec2 ownSize = glm::max(parent.size * (anchorMax - anchorMin) + size, Vec2(0));
    Affine toParent = ScaleAndTurn(object());
    // The turned last term keeps the pivot still while the widget turns or scales about it.
    toParent.origin = parent.size * (glm::mix(anchorMin, anchorMax, pivot) - kCentre) + Vec2(object().localPosition) +
                      toParent.Turn(ownSize * (kCentre - pivot));
    return {parent.toScreen * toParent, ownSize};
}

bool Widget::Catches(const Frame& frame, Vec2 pixel) const {
    return frame.Covers(pixel) && (solid || object().Get<DragHandler>());
}

UiSystem& Widget::system() const {
    return scene().System<UiSystem>();
}

Frame FrameOf(const Object& object) {
    const Frame parent = ParentFrame(object);
    const Widget* widget = object.Get<Widget>();
    return widget ? widget->FrameIn(parent) : GroupFrame(object, parent);
}

Frame GroupFrame(const Object& object, const Frame& parent) {
    Affine toParent = ScaleAndTurn(object);
    toParent.origin = Vec2(object.localPosition);
    return {parent.toScreen * toParent, parent.size};
}

}  // namespace hm::ui
