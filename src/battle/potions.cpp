/*
 * Runs the two battle potions through one shared path. Each Potion ties a constant description to
 * its button and to a test of whether it is needed. TryDrink makes all the checks and takes the
 * price, and the two public drink methods add the effect only if it succeeds. The cooldown lives
 * in the button's slider, which Update counts down and TryDrink reads.
 */
#include "battle/potions.h"

#include <algorithm>
#include <cmath>

#include "battle/battle_state.h"
#include "battle/mana.h"
#include "battle/units/combat.h"
#include "battle/units/friendly_swordsman_manager.h"
#include "castle/gate.h"
#include "platform/particles/particle_system.h"
#include "presentation/floating_texts.h"
#include "presentation/hud.h"
#include "presentation/kit/kit.h"
#include "state/game_sounds.h"

namespace hm {

// What differs between the potions in name, look, sound, stock and notices. Potions keep a pointer
// to it, so an instance must outlive them, as the constants below do.
struct PotionKind {
    /// The stem of its action's and its widgets' names.
    const char* name;
    const char* icon;
    const char* sound;
    Key<int> stock;
    Notice gained;
    Notice notNeeded;
    Notice noneLeft;
    Notice notReady;
};

namespace {

constexpr PotionKind kHealthPotion{"CanIksiri",
                                   "potion_health",
                                   "health_potion_drink",
                                   keys::canIksiriMiktari,
                                   Notice::HealthPotionsGained,
                                   Notice::HealthFull,
                                   Notice::NoHealthPotion,
                                   Notice::HealthPotionNotReady};
constexpr PotionKind kManaPotion{"ManaIksiri",
                                 "potion_mana",
                                 "mana_potion_drink",
                                 keys::manaIksiriMiktari,
                                 Notice::ManaPotionsGained,
                                 Notice::ManaFull,
                                 Notice::NoManaPotion,
                                 Notice::ManaPotionNotReady};
constexpr float kCooldownSeconds = 10;

}  // namespace

void Potions::Build() {
    // Under the quests and the shop at the top right, above the field where the troops meet the enemy.
    health_ = BuildPotion(kHealthPotion, -72, &Potions::IsHealthNeeded);
    mana_ = BuildPotion(kManaPotion, -26, &Potions::IsManaNeeded);
    // The names must equal "Kullan" plus the kind's name, which is what BuildPotion gives the
    // buttons.
    actions().Register("KullanCanIksiri", this, &Potions::KullanCanIksiri);
    actions().Register("KullanManaIksiri", this, &Potions::KullanManaIksiri);
}

Potions::Potion Potions::BuildPotion(const PotionKind& kind, float x, bool (Potions::*isNeeded)() const) {
    const std::string name = kind.name;
    auto& button = kit::CooldownButton(*gm.hud->pnlSavasEsnasindaEklenecekler, "btnKullan" + name,
                                       kit::At(kit::kTopRight, x, -116, 44, 44), kind.icon, "Kullan" + name,
                                       "slider" + name + "Cd");
    button.icon->object().localScale = Vec3(0.86f);
    // The function keeps a reference to kind and reads the stock when called. That holds only
    // because the kinds are constants that last as long as the program; a temporary would leave it
    // dangling.
    kit::Named(button.label, "txt" + name + "Miktari")->SetText([this, &kind] {
        return std::to_string(saves.Get(kind.stock));
    });
    ui::Slider& cooldown = *button.cooldown;
    cooldown.Set(0, kCooldownSeconds);
    kit::Number(cooldown, "txtCooldown", kit::Fill(0, 0, 0, 8), [&cooldown] {
        // Rounded up, so 9.2 seconds shows 10 and the last fraction shows 1 rather than 0.
        return std::to_string(TruncateToInt(std::ceil(cooldown.value())));
    }).Sized(19);
    return {&kind, &button, isNeeded};
}

void Potions::Update() {
    if (!gm.battle->inBattle) return;
    // The list holds copies, but their pointers lead to the same buttons.
    for (const Potion& potion : {health_, mana_}) {
        ui::Slider& cooldown = *potion.button->cooldown;
        // Counted in game time, and only while in battle.
        cooldown.SetValue(cooldown.value() - time().delta);
        cooldown.SetActive(cooldown.value() > 0);
        // In the order in which a drink asks; the cooldown shows by itself.
        potion.button->SetReadiness(!(this->*potion.isNeeded)()         ? kit::Readiness::Unavailable
                                    : saves.Get(potion.kind->stock) < 1 ? kit::Readiness::Unaffordable
                                                                        : kit::Readiness::Ready);
    }
}

void Potions::ResetCooldowns() {
    for (const Potion& potion : {health_, mana_}) {
        // Hidden here as well, because Update does nothing outside a battle and would leave the
        // slider showing.
        potion.button->cooldown->SetValue(0);
        potion.button->cooldown->SetActive(false);
    }
}

void Potions::Add(const Potion& potion, int amount, bool uyariCiksinMi) {
    // Keeps a negative amount from taking potions away, and a gain of nothing from raising a
    // notice.
    if (amount <= 0) return;
    saves.Add(potion.kind->stock, amount);
    if (uyariCiksinMi) gm.texts->Show(potion.kind->gained, amount);
}

bool Potions::TryDrink(const Potion& potion) {
    const PotionKind& kind = *potion.kind;
    ui::Slider& cooldown = *potion.button->cooldown;
    if (!gm.battle->running()) return false;
    // The order decides which notice appears: with full health and no potions left, the player
    // reads that none is needed. Nothing is spent until every check has passed.
    if (!(this->*potion.isNeeded)()) return gm.texts->Refuse(kind.notNeeded);
    if (saves.Get(kind.stock) < 1) return gm.texts->Refuse(kind.noneLeft);
    if (cooldown.value() > 0) return gm.texts->Refuse(kind.notReady);

    saves.Add(kind.stock, -1);
    cooldown.SetValue(kCooldownSeconds);
    // Shows the cooldown at once instead of at the next Update.
    cooldown.SetActive(true);
    gm.sounds->Play(kind.sound);
    return true;
}

bool Potions::KontrolEtCaniDoluOlmayanHeroVarMi() const {
    return std::ranges::any_of(gm.battle->meleeHeroes, [](const auto& hero) { return hero->Can < hero->AzamiCan; });
}

bool Potions::IsHealthNeeded() const {
    // One wounded melee hero is enough, even with the gate unharmed.
    return gm.gate->KapiCani < gm.gate->azamiCan || KontrolEtCaniDoluOlmayanHeroVarMi();
}

bool Potions::IsManaNeeded() const {
    return gm.mana->mana < gm.mana->azamiMana;
}

void Potions::KullanCanIksiri() {
    Gate& gate = *gm.gate;
    // Must come before the healing, since the need is judged by the health as it is now.
    if (!TryDrink(health_)) return;
    // With a maximum of 500, a gate at 450 would gain 100 and stops at 500.
    gate.KapiCani = std::min(gate.KapiCani + gate.azamiCan / 5, gate.azamiCan);
    SpawnEffect(scene(), "gate_mend", GatePosition(gm));
    // Every melee hero gets the healing and its effect, including those at full health.
    for (const auto& hero : gm.battle->meleeHeroes) {
        hero->Iyiles(0.25f * hero->AzamiCan);
        AttachEffect(hero->object(), "skill_heal", kUp);
    }
}

void Potions::KullanManaIksiri() {
    Mana& pool = *gm.mana;
    // A maximum of 240 gives back 48, and RestoreMana stops at the maximum.
    if (TryDrink(mana_)) pool.RestoreMana(pool.azamiMana / 5);
}

}  // namespace hm
