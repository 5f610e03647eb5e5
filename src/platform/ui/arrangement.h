#pragma once

#include <vector>

#include "platform/ui/control.h"

namespace hm::ui {

/// A shown widget with everything that it inherits from its parents.
struct Placed {
    Widget* widget = nullptr;
    Frame frame;
    /// The pixels that it may touch.
    Rect clip;
    /// Tints and alphas multiplied together.
    Color tint = kWhite;
    /// Pixels per unit, flourishes aside.
    float restingScale = 1;
    int sortingOrder = 0;
    bool greyed = false;
    bool blocksPointer = true;
    bool inWorld = false;

    bool Catches(Vec2 pixel) const { return blocksPointer && clip.Contains(pixel) && widget->Catches(frame, pixel); }
};

enum class Flourishes { Without, With };

/// Every shown widget of a scene, from the back to the front.
std::vector<Placed> Arrange(Scene& scene, Flourishes flourishes = Flourishes::Without);

/// The pixels that a label's letters take, less a little of each line's height above and below where two texts may
/// meet without their letters touching; empty for any other widget.
Rect LetterRect(const Placed& placed);

/// The frontmost widget that stops a pointer at that pixel, or null.
Widget* HitTest(const std::vector<Placed>& arranged, Vec2 pixel);

/// The control that a touch on that widget goes to, or null.
Control* ControlOf(const Widget& hit);

/// The first component of that type on `object` or on a parent that `accepts` agrees to, or null.
template <class T, class Predicate>
T* FindUpwards(const Object* object, Predicate accepts) {
    for (; object; object = object->parent()) {
        T* found = object->Get<T>();
        if (found && found->running() && accepts(*found)) return found;
    }
    return nullptr;
}

template <class T>
T* FindUpwards(const Object* object) {
    return FindUpwards<T>(object, [](const T&) { return true; });
}

}  // namespace hm::ui
