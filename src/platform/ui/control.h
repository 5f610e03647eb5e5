#pragma once

#include "platform/scene/actions.h"
#include "platform/ui/image.h"

namespace hm::ui {

/// A widget that answers the pointer; its sprite is its background. A touch goes to the nearest control at or above
/// the widget that it hits. The `On` functions are called by the UiSystem, with points in pixels.
class Control : public Image {
public:
    Action action;
    /// False greys it. It still stops the pointer, but does nothing.
    bool interactable = true;

    Control() { solid = true; }

    bool LooksGreyed() const override { return greyed || !interactable; }

    /// False for a control that is only a display, and leaves touches to what is around it.
    virtual bool TakesPress() const { return true; }
    virtual void OnPress(Vec2 /*pixel*/) {}
    /// The finger has lifted or begun to drag.
    virtual void OnPressEnd() {}
    /// The finger has lifted on the control without having dragged.
    virtual void OnClick() {}
    virtual bool TakesDrag(Vec2 /*direction*/) const { return false; }
    virtual void OnDrag(Vec2 /*pixel*/, Vec2 /*delta*/) {}
    virtual void OnDragEnd() {}

protected:
    /// Calls the action, if there is one.
    void Fire(const Action& what) const;
    /// Calls the action, if there is one, with `value` as a further argument.
    void FireWith(std::string value) const;
};

/// Calls its action when tapped, and sinks while it is pressed.
class Button : public Control {
public:
    /// Off for a button that is an area rather than a thing, such as a whole overlay.
    bool sinks = true;

    Affine Flourish() const override;
    void OnPress(Vec2 /*pixel*/) override { pressed_ = true; }
    void OnPressEnd() override { pressed_ = false; }
    void OnClick() override { Fire(action); }

private:
    bool pressed_ = false;
};

/// A switch. A tap flips `isOn` and calls the action with the new state as its last argument.
class Toggle : public Control {
public:
    bool isOn = false;
    /// Shown instead of `sprite` while it is on.
    Sprite onSprite;

    void OnClick() override;
    void Draw(Painter& painter) const override;
};

/// Lets the widget on its object be dragged and be dropped on. Derive from it, and add it beside the widget.
class DragHandler : public Component {
public:
    virtual void OnBeginDrag() {}
    /// The finger's movement in pixels, y up. Divided by the canvas's scale factor, it is a change of position.
    virtual void OnDrag(Vec2 /*delta*/) {}
    /// Called on the handler under the lifted finger, before the dragged one's `OnEndDrag`.
    virtual void OnDrop(DragHandler& /*dragged*/) {}
    virtual void OnEndDrag() {}
};

}  // namespace hm::ui
