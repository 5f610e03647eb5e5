#pragma once

#include <optional>
#include <vector>

#include "economy/producer_table.h"
#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace hm {

class Animator;
class GameManager;

/// The goblin himself. He walks to the buildings that he is sent to, empties them, goes on to any others that hold
/// something, and otherwise strolls up and down the street.
class GoblinAssistantManager : public Component {
public:
    explicit GoblinAssistantManager(GameManager& manager) : gm(manager) {}

    /// Replaces his target at once, also in the middle of a pose.
    void AktiflestirToplanacakUrun(BuildingGroup urunIndeksi);

private:
    void Awake() override;
    void Update() override;
    void OnDisable() override { topluyorMu = false; }

    Vec3 Destination() const;
    std::optional<BuildingGroup> GetirUretimYapilmisBinaIndeksini() const;
    Routine CollectEnum();
    Routine ToplaAlchemyLabUrunleri();
    /// Empties the gold producers of a group, one after another.
    Routine ToplaUrunleri(BuildingGroup group);

    GameManager& gm;
    Animator* goblinAnimator = nullptr;
    std::vector<Vec3> dolanmaNoktalari;
    int dolanmaNoktasiIndeksi = 0;
    /// One stop for each building group.
    std::vector<Vec3> uretimNoktalari;
    /// Empty while he patrols.
    std::optional<BuildingGroup> toplanacakUrunIndeksi;
    bool topluyorMu = false;
};

}  // namespace hm
