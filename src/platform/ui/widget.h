#pragma once

#include "platform/scene/object.h"
#include "platform/ui/geometry.h"
#include "platform/ui/place.h"

namespace hm::ui {

class Painter;
class UiSystem;

/// A rectangle of the interface; by itself an invisible group. An object carries at most one widget.
///
/// Its object's `localPosition`, `localScale` and turn about z move it; `SetActive` shows and hides it; later
/// siblings are drawn over earlier ones. An object without a widget counts as a group that fills its parent.
/// Nothing is laid out until someone draws, touches or asks, so fields may be changed at any time at no cost.
class Widget : public Component {
public:
    /// See Place.
    Vec2 size{};
    Vec2 anchorMin = kCentre;
    Vec2 anchorMax = kCentre;
    Vec2 pivot = kCentre;
    /// Fills the whole screen, beyond the safe area, wherever its parent is.
    bool coversScreen = false;
    /// Stops the pointer, so that nothing behind it is touched.
    bool solid = false;
    /// Cuts its children off at its rectangle, less the margin.
    bool clipsChildren = false;
    float clipMargin = 0;

    /// These four apply to the widget with everything in it.
    float alpha = 1;
    Color tint = kWhite;
    bool greyed = false;
    /// Keeps its own colours inside a greyed parent: the red price on a greyed button.
    bool keepsColour = false;
    /// False lets the pointer through.
    bool blocksPointer = true;

    /// Other than 0, lifts the widget with everything in it above all that has a lower order, on any canvas.
    int sortingOrder = 0;

    /// Lets a widget be passed as a parent.
    operator Object&() const { return object(); }

    void SetPlace(const Place& place);
    void SetActive(bool active) { object().SetActive(active); }
    /// Active with all its parents.
    bool shown() const { return object().activeInHierarchy(); }
    /// Shows it in front of its siblings.
    void ShowInFront();

    /// In pixels from the top left.
    Rect ScreenRect() const;
    /// The `localPosition` that would put the widget's pivot on a pixel.
    Vec3 PositionAt(Vec2 pixel) const;
    /// Moves it under another parent, keeping its place on the screen.
    void SetParentInPlace(Object& parent);

    /// The widget's frame, given its parent's.
    virtual Frame FrameIn(const Frame& parent) const;
    /// Whether a pointer at that pixel stops here.
    virtual bool Catches(const Frame& frame, Vec2 pixel) const;
    /// A movement, about its centre, that is only drawn and has no effect on touches: a pop, a press.
    virtual Affine Flourish() const { return {}; }
    virtual bool LooksGreyed() const { return greyed; }
    /// Draws what lies under its children.
    virtual void Draw(Painter& /*painter*/) const {}

protected:
    UiSystem& system() const;
};

/// The frame of any object on a canvas, shown or not.
Frame FrameOf(const Object& object);
/// The frame of an object that carries no widget, given its parent's.
Frame GroupFrame(const Object& object, const Frame& parent);

/// Makes a child object that carries a new widget.
template <class T = Widget>
T& Add(Object& parent, std::string name, const Place& place) {
    T& widget = parent.CreateChild(std::move(name)).Add<T>();
    widget.SetPlace(place);
    return widget;
}

}  // namespace hm::ui
