/*
 * Fills the links group of the options window with the share button and the page buttons, and
 * builds the share dialog and the rating prompt. The addresses are read from links.json once, in
 * Build, and go through Open, which tries the browser first and then the clipboard. The HUD and
 * the options panel must exist before Build runs.
 */
#include "state/options/sharing.h"

#include "platform/content/data_node.h"
#include "platform/core/device.h"
#include "platform/platform.h"
#include "presentation/floating_texts.h"
#include "presentation/hud.h"
#include "presentation/kit/kit.h"
#include "state/game_sounds.h"
#include "state/options/options_manager.h"

namespace hm {

using kit::At, kit::Loc;

void Sharing::Build() {
    const DataNode addresses = DataNode::Load(platform().assets, "links.json");
    Object& links = *gm.options->panel.links;

    kit::IconTextButton(links, "btnShare", At(0, 22, 172, 44), "share", Loc("Share"), "ShareGame");
    pnlShare = &kit::Dialog(gm.hud->interfaceV(), "pnlShare",
                            [this] { return Localized("Share") + ":" + Localized("GameName"); }, Loc("PlayNow"),
                            {Loc("Copy"), "CopyShareText"}, {Loc("Close"), "CloseShare"});
    actions().Register("ShareGame", [this] {
        gm.sounds->OynatButonSesi();
        pnlShare->ShowInFront();
    });
    actions().Register("CopyShareText", [this] {
        platform().device.SetClipboard(Localized("PlayNow"));
        gm.texts->Show(Notice::CopiedToClipboard);
        pnlShare->SetActive(false);
    });
    actions().Register("CloseShare", [this] { pnlShare->SetActive(false); });

    float x = -58;
    for (const std::string page : {"Facebook", "Instagram", "Twitter"}) {
        const std::string address = addresses[page].Text();
        const std::string action = "Open" + page + "Page";
        // The handler keeps its own copy of the address, since the local string is gone by the
        // time of a click.
        actions().Register(action, [this, address] { Open(address); });
        // A page without an address still gets its button, only inactive, and x moves on
        // regardless. The places -58, 0 and 58 therefore stay fixed.
        kit::IconButton(links, "btn" + page, At(x, -20, 50, 36), "link", action, page).SetActive(!address.empty());
        x += 58;
    }

    rateAddress_ = addresses["Rate"].Text();
    BuildRatePopup();
}

void Sharing::BuildRatePopup() {
    // The prompt has a canvas of its own because ShowRatePopup hides the interface canvas, and a
    // dialog placed there would vanish with it.
    pnlRate = &kit::Dialog(kit::Canvas(scene(), "rateCanvas"), "pnlRate", Loc("GameName"), Loc("RateQuestion"),
                           {Loc("Rate"), "RateGame"}, {Loc("Later"), "CloseRatePopup"});
    actions().Register("CloseRatePopup", this, &Sharing::CloseRatePopup);
    actions().Register("RateGame", [this] {
        Open(rateAddress_);
        CloseRatePopup();
    });
}

void Sharing::Open(const std::string& address) {
    // An empty address does nothing, and an address that the device opens needs nothing more. Only
    // a failed attempt goes on to the clipboard.
    if (address.empty() || platform().device.OpenUrl(address)) return;
    // With no browser at hand, the player can still paste the address somewhere.
    platform().device.SetClipboard(address);
    gm.texts->Show(Notice::CopiedToClipboard);
}

void Sharing::ShowRatePopup() {
    if (rateAddress_.empty()) return;
    // From here on, each way out of the prompt has to pass through CloseRatePopup, or the
    // interface stays hidden.
    gm.hud->interfaceV().SetActive(false);
    pnlRate->ShowInFront();
}

void Sharing::CloseRatePopup() {
    pnlRate->SetActive(false);
    gm.hud->interfaceV().SetActive(true);
}

}  // namespace hm
