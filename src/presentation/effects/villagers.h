#pragma once

#include <vector>

#include "presentation/world.h"
#include "state/concern.h"

namespace hm {

/// A villager who walks a list of waypoints back and forth, resting or working at each.
class NPCDolan : public Component {
public:
    explicit NPCDolan(std::vector<Place> waypoints) : dolanmaNoktalari(std::move(waypoints)) {}

private:
    void OnEnable() override { StartRoutine(Wander()); }
    Routine Wander();
    void ChooseNextWaypoint();

    std::vector<Place> dolanmaNoktalari;
    int dolanmaNoktasiSirasi = 0;
    bool ileriYondeMi = true;
};

/// The people who walk about the kingdom.
class Villagers : public Concern {
public:
    using Concern::Concern;

    /// They go indoors for a battle, and take up their walks again afterwards.
    void SetShown(bool shown) { villagers->SetActive(shown); }

private:
    void Build() override;

    Object* villagers = nullptr;
};

}  // namespace hm
