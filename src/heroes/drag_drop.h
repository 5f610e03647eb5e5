#pragma once

#include "platform/ui/control.h"
#include "presentation/kit/widgets_fwd.h"

namespace hm {

class GameManager;

/// Lets the item in the slot on its object be dragged to another slot. Only the picture moves with the finger: the
/// item stays where it is saved until it is dropped, so an interrupted drag can lose nothing.
class DragDrop : public ui::DragHandler {
public:
    enum class Kind { Inventory, Equipment };

    /// An equipment slot is that of whichever hero the hall shows.
    DragDrop(GameManager& manager, Kind kind, int slot) : gm(manager), kind_(kind), slot_(slot) {}

    void OnBeginDrag() override;
    void OnDrag(Vec2 delta) override;
    void OnDrop(DragHandler& dragged) override;
    void OnEndDrag() override;

private:
    void OnDisable() override { OnEndDrag(); }
    ui::Image& icon() const;
    void Lift(bool lifted);

    GameManager& gm;
    Kind kind_;
    int slot_;
    bool dragging_ = false;
};

}  // namespace hm
