#pragma once

#include "battle/units/field_unit.h"

namespace hm {

class EnemySwordsmanManager;

/// A troop, melee hero or minion of the player. During a battle it fights the nearest enemy within sight, and without
/// one it returns to its waiting point.
class FriendlySwordsmanManager : public FieldUnit {
public:
    FriendlySwordsmanManager(GameManager& manager, const UnitTemplate& base);

    /// Heals the living, up to their maximum.
    void Iyiles(float iyilesmeMiktari);
    /// Raises its damage and hit points by a fifth for ten seconds. Start it on this unit, so that it ends with it.
    Routine AktiflestirSwordsmanSpecialSkillEnum();
    /// Where it stands while it has no target. Sent troops line up before the gate.
    Vec3 WaitingPoint() const;

    const float baslangicHasari;
    float javelinmanRange;
    /// It belongs to the garrison.
    bool cakiliMi = false;
    /// The post of a stationed unit or a hero; at first, where it was made.
    Vec3 beklemeKonumu{};
    Handle<EnemySwordsmanManager> Hedef;

private:
    void Awake() override;
    void Update() override;
    void LeaveList() override;
    Color HealthBarColor() const override;
    void OnDeath() override;

    void BulHedef();
    void ReturnToWaitingPoint();
    /// Its place among the units that are not stationed.
    int GetirFriendListIndeksini() const;
    void HasarVer();
    void ThrowJavelin();
};

}  // namespace hm
