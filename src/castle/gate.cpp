/*
 * Keeps the gate's hit points, shows them on a bar and works its leaves. The maximum comes from
 * `GateHitPoints`; `Stances` has it worked out again whenever its bonuses come into force or are
 * withdrawn. The leaves belong to `CastleScene`, so a wall must be loaded before `Open`.
 */
#include "castle/gate.h"

#include <fmt/core.h>

#include "battle/resource_bar.h"
#include "castle/castle_rules.h"
#include "castle/castle_scene.h"
#include "castle/stances.h"
#include "platform/animation/animator.h"
#include "platform/content/asset_files.h"
#include "platform/platform.h"
#include "presentation/hud.h"
#include "presentation/kit/kit.h"
#include "presentation/world.h"

namespace hm {

void Gate::Build() {
    Kapi = &scene().Create("Gate");
    Kapi->localPosition = platform().assets.Get<WorldLayout>().At("gate").position;

    SlideKapiCani = &BuildResourceBar(*gm.hud->pnlBattlefield, ResourceRow(0),
                                      {"SlideKapiCani", "txtKapiCani", "gate", kit::kGreen},
                                      [this] { return fmt::format("{:.0f} / {:.0f}", KapiCani, azamiCan); });
}

void Gate::DuzenleKapiCani() {
    // Wall index 15, talent level 2 and a 5 percent stance give 1750 * 1.13 = 1977.5.
    azamiCan = GateHitPoints(saves.Get(keys::wallSeviyeIndeksi), saves.Get(keys::wallHpAmountLevel),
                             gm.stances->bonuses().CastleWallHp);
    KapiCani = azamiCan;
}

void Gate::LateUpdate() {
    SlideKapiCani->Set(KapiCani, azamiCan);
}

void Gate::Open() {
    gm.castleScene->gateLeaves->SetBool("open", true);
    // Restarting drops the earlier wait: opened at 0 and again at 2 seconds, the gate closes at
    // 5.5.
    RestartRoutine(closeGateEnum, CloseGateEnum());
}

Routine Gate::CloseGateEnum() {
    co_await Wait(3.5);
    gm.castleScene->gateLeaves->SetBool("open", false);
}

}  // namespace hm
