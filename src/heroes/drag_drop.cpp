#include "heroes/drag_drop.h"

#include "heroes/equipment.h"
#include "heroes/heroes_hall.h"
#include "heroes/inventory.h"
#include "platform/platform.h"
#include "platform/ui/canvas.h"
#include "presentation/floating_texts.h"
#include "presentation/kit/buttons.h"
#include "presentation/layers.h"

namespace hm {

ui::Image& DragDrop::icon() const {
    return *object().Get<kit::SlotWidget>()->icon;
}

void DragDrop::Lift(bool lifted) {
    dragging_ = lifted;
    icon().alpha = lifted ? 0.8f : 1;
    icon().sortingOrder = lifted ? layer::kAnnouncements : 0;
    icon().object().localScale = Vec3(lifted ? 1.4f : 1);
    icon().object().localPosition = {};
}

void DragDrop::OnBeginDrag() {
    if (!icon().sprite.empty()) Lift(true);
}

void DragDrop::OnDrag(Vec2 delta) {
    if (dragging_) icon().object().localPosition += Vec3(delta / ui::CanvasScale(platform().screen), 0);
}

void DragDrop::OnEndDrag() {
    if (dragging_) Lift(false);
}

void DragDrop::OnDrop(DragHandler& dragged) {
    const auto* source = dynamic_cast<const DragDrop*>(&dragged);
    if (!source || !source->dragging_) return;
    const int hero = gm.heroesHall->gosterilenHeroIndeksi();
    if (source->kind_ == Kind::Inventory) {
        kind_ == Kind::Inventory ? gm.inventory->Move(source->slot_, slot_)
                                 : gm.equipment->GiyItemi(hero, slot_, source->slot_);
    } else if (kind_ == Kind::Inventory) {
        gm.equipment->CikarItemi(hero, source->slot_, slot_);
    } else {
        gm.texts->Show(Notice::WrongItemSlot);
    }
}

}  // namespace hm
