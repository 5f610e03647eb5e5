#pragma once

#include "platform/ui/control.h"

namespace hm::ui {

/// A window onto more than fits, moved by dragging or by the wheel; it coasts, and springs back from its ends.
///
/// Put widgets in `content()`, anchored to its top (or its left). It scrolls as far as the shown ones reach.
class ScrollView : public Control {
public:
    enum class Axis { Vertical, Horizontal };

    Axis axis = Axis::Vertical;
    /// The room after the last widget.
    float endPadding = 6;
    /// A thin bar along the edge that tells the position.
    Sprite barSprite;

    Widget& content() const { return *content_; }
    /// How far it has been scrolled from the start, in canvas units.
    float offset() const;
    float MaxOffset() const;
    /// Stops at that offset, or at the end that is nearest to it.
    void ScrollTo(float offset);
    /// Scrolls just far enough to show a widget that lies within it.
    void BringIntoView(const Object& target);

    bool TakesDrag(Vec2 direction) const override;
    void OnDrag(Vec2 pixel, Vec2 delta) override;
    void OnDragEnd() override;
    void OnWheel(float steps);
    void Draw(Painter& painter) const override;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    /// The way that the content moves as the offset grows.
    Vec2 Direction() const;
    void SetOffset(float offset);
    Routine Coast();

    Widget* content_ = nullptr;
    float velocity_ = 0;
    RoutineId coasting_ = 0;
};

}  // namespace hm::ui
