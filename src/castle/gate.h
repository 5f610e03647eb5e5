#pragma once

#include "presentation/kit/widgets_fwd.h"
#include "state/concern.h"

namespace hm {

/// The gate: what the enemies march on, its hit points, and the bar that shows them.
class Gate : public Concern {
public:
    using Concern::Concern;

    /// Works the maximum out anew from the wall level, the talent and the stance, and fills the gate to it.
    void DuzenleKapiCani();
    /// Swings the gate open for a troop. It closes by itself a while after the last one.
    void Open();

    /// Stands in the gateway, whichever wall is around it.
    Object* Kapi = nullptr;
    /// The battle lowers and heals it; the bar follows by itself.
    float KapiCani = 0;
    float azamiCan = 0;

private:
    void Build() override;
    void Yukle() override { DuzenleKapiCani(); }
    void LateUpdate() override;
    Routine CloseGateEnum();

    ui::Slider* SlideKapiCani = nullptr;
    RoutineId closeGateEnum = 0;
};

}  // namespace hm
