/*
 * Sends melee troops out for courage during a battle and shows how many are out. Build gives each
 * kind in kMeleeTroops a button whose action leads to Send; Update sets the buttons' readiness
 * from room and courage, and Send checks the same two things itself before it pays. The count is
 * taken from the battle's list each time instead of being stored, so a unit's death frees its
 * place without a call to this class.
 */
#include "battle/deployment.h"

#include <fmt/core.h>

#include <algorithm>

#include "battle/battle_state.h"
#include "battle/courage.h"
#include "battle/units/friendly_swordsman_manager.h"
#include "castle/gate.h"
#include "platform/content/asset_files.h"
#include "platform/platform.h"
#include "presentation/floating_texts.h"
#include "presentation/hud.h"
#include "presentation/kit/kit.h"
#include "presentation/tutorial/tutorial_system_manager.h"
#include "presentation/world.h"
#include "state/game_sounds.h"
#include "troops/garrison.h"

namespace hm {
namespace {

// Used for the label, the readiness and the payment, so that the three agree.
constexpr int kTroopCost = 10;
constexpr int kMostTroopsOut = 5;

}  // namespace

void Deployment::Build() {
    using kit::At;
    Object& controls = *gm.hud->pnlSavasEsnasindaEklenecekler;
    for (int slot = 0; slot < std::ssize(buttons_); ++slot) {
        const TroopInfo& info = InfoOf(kMeleeTroops[slot]);
        const std::string action = fmt::format("Spawn{}", info.name);
        const auto place = At(kit::kBottomLeft, 40 + 68 * static_cast<float>(slot), 46, 64, 64);
        auto& button = kit::IconButton(controls, "btn" + action, place, fmt::format("troop_{}", info.id), action,
                                       std::to_string(kTroopCost), kit::Tone::Blue);
        button.label->SetPlace(At(kit::kBottom, 9, 1, 26, 20));
        button.label->Sized(14);
        kit::Icon(button, "imgCourage", At(kit::kBottom, -12, 2, 19, 19), "courage");
        buttons_[slot] = &button;
        actions().Register(action, [this, troop = info.troop] { Send(troop); });
    }
    kit::Counter(controls, "txtTroopsOut", At(kit::kBottomLeft, 246, 96, 62, 22), "troops").Sized(13).SetText([this] {
        return fmt::format("{}/{}", GetirCakiliOlmayanAskerSayisi(), kMostTroopsOut);
    });
}

void Deployment::Update() {
    // Room comes first: on a full field the buttons are unavailable however much courage there is.
    const kit::Readiness readiness =
        HasRoomOnTheField() ? kit::AffordableIf(gm.courage->CanSpend(kTroopCost)) : kit::Readiness::Unavailable;
    for (kit::ButtonWidget* button : buttons_) button->SetReadiness(readiness);
}

bool Deployment::HasRoomOnTheField() const {
    return GetirCakiliOlmayanAskerSayisi() < kMostTroopsOut;
}

int Deployment::GetirCakiliOlmayanAskerSayisi() const {
    // A handle can be empty once its unit is gone, so it is tested before cakiliMi is read.
    const auto isOut = [](const auto& unit) { return unit && !unit->cakiliMi; };
    return static_cast<int>(std::ranges::count_if(gm.battle->FriendlyCharacterList, isOut));
}

void Deployment::Send(Troop troop) {
    if (!gm.battle->running()) return;
    // A full field is refused before TrySpend, so no courage is lost. With too little courage,
    // nothing is sent and no notice is shown.
    if (!HasRoomOnTheField()) {
        gm.texts->Show(Notice::TooManyTroops);
    } else if (gm.courage->TrySpend(kTroopCost)) {
        gm.garrison->CreateSentTroop(troop, platform().assets.Get<WorldLayout>().At("friendly_spawn").position);
        gm.gate->Open();
        gm.sounds->Play("troop_call");
    }
    // Reached after a refusal too, as long as the battle is running.
    gm.tutorial->AktiflestirSavasHiziEgitimiEnum();
}

}  // namespace hm
