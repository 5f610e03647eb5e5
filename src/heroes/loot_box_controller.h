#pragma once

#include "heroes/item.h"
#include "platform/scene/component.h"
#include "presentation/kit/widgets_fwd.h"

namespace hm {

class Animator;

/// The chest on the opening screen: it drops in, sways in its rays, and bursts open in a shower of treasure. It builds
/// all of that under its object, which stands on a canvas. It is only a show.
class LootBoxController : public Component {
public:
    explicit LootBoxController(const Item& chest) : chest_(chest) {}

    bool isOpened() const { return opened_; }
    /// Opens it, once.
    void OlusturEfekt();

private:
    void Awake() override { SetupVfx(); }
    void Update() override;
    void SetupVfx();
    Routine PlayFx();

    const Item& chest_;
    Animator* animator_ = nullptr;
    ui::LivePicture* Lootbox = nullptr;
    ui::Widget* light_ = nullptr;
    ui::Image* rays_ = nullptr;
    bool opened_ = false;
    float age_ = 0;
    float openFor_ = 0;
};

}  // namespace hm
