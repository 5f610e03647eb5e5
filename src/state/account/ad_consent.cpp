/*
 * Keeps the player's advertising choice, stored as the same word under two keys, and runs the two
 * panels that set it. Start lets the tutorial go ahead if there is an answer; otherwise it shows
 * the welcome panel, whose accept button does so later. The configuration panel changes only its
 * switches until its own accept button stores the result. Policy pages are local HTML files,
 * located by language and opened through a file URL.
 */
#include "state/account/ad_consent.h"

#include <fmt/core.h>

#include <cctype>
#include <filesystem>

#include "platform/content/asset_files.h"
#include "platform/core/device.h"
#include "platform/core/log.h"
#include "platform/platform.h"
#include "presentation/hud.h"
#include "presentation/kit/frames.h"
#include "presentation/tutorial/tutorial_system_manager.h"
#include "state/game_sounds.h"
#include "state/language/zet_localization.h"

namespace hm {
namespace {

constexpr char kAccepted[] = "accepted";
constexpr char kRefused[] = "refused";

std::string FileUrl(const std::string& path) {
    std::string url = "file://";
    // Works byte by byte, so a space becomes %20. The unsigned type keeps bytes above 127 from
    // turning negative in isalnum and in the hex output.
    for (const unsigned char c : std::filesystem::absolute(path).lexically_normal().string()) {
        const bool isPlain = (c < 0x80 && std::isalnum(c)) || c == '/' || c == '.' || c == '-' || c == '_';
        url += isPlain ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
    }
    return url;
}

}  // namespace

void AdConsent::Build() {
    panels_ = BuildConsentPanels(gm.hud->interfaceV());
    actions().Register("AcceptPrivacyPolicy_TermsOfService_PersonalizedAds", this,
                       &AdConsent::AcceptPrivacyPolicy_TermsOfService_PersonalizedAds);
    actions().Register("AcceptPrivacyPolicy_TermsOfService_PersonalizedAdsOptions", this,
                       &AdConsent::AcceptPrivacyPolicy_TermsOfService_PersonalizedAdsOptions);
    actions().Register("AcPrivacyConfigurationPanel", this, &AdConsent::AcPrivacyConfigurationPanel);
    actions().Register("KapaPrivacyConfigurationPanel", [this] {
        gm.sounds->OynatButonSesi_2();
        panels_.pnlPrivacyConfiguration->SetActive(false);
    });
    // The two switches are one choice: turning either off turns the other on.
    actions().Register("ToggleAdsChoice", [this](bool personalized, bool on) {
        gm.sounds->OynatButonSesi();
        // Turning the personalized switch off compares true with false, and turning the other on
        // compares false with true; both give false, so the random switch ends up on.
        ShowChoice(personalized == on);
    });
    actions().Register("AcPrivacyPolicy", [this] { OpenPage("privacy"); });
    actions().Register("AcTermsOfService", [this] { OpenPage("terms"); });
}

void AdConsent::Start() {
    if (decided()) {
        gm.tutorial->KontrolEtEgitimBaslasinMi();
    } else {
        panels_.pnlWelcome->ShowInFront();
    }
}

bool AdConsent::decided() const {
    const std::string decision = saves.Get(keys::UserConsent);
    // Any other stored text, an empty one included, counts as no answer yet.
    return decision == kAccepted || decision == kRefused;
}

void AdConsent::AcceptPrivacyPolicy_TermsOfService_PersonalizedAds() {
    // Once the panel is hidden, a repeated tap does not reach the tutorial again.
    if (!panels_.pnlWelcome->shown()) return;
    if (!decided()) SetPersonalizedAds();
    gm.sounds->OynatButonSesi();
    panels_.pnlWelcome->SetActive(false);
    gm.tutorial->KontrolEtEgitimBaslasinMi();
}

void AdConsent::AcPrivacyConfigurationPanel() {
    gm.sounds->OynatButonSesi();
    panels_.pnlPrivacyConfiguration->ShowInFront();
    // A player without an answer sees the random switch on, as only the accepted word selects the
    // other.
    ShowChoice(saves.Get(keys::UserConsent) == kAccepted);
}

void AdConsent::AcceptPrivacyPolicy_TermsOfService_PersonalizedAdsOptions() {
    if (!panels_.pnlPrivacyConfiguration->shown()) return;
    if (panels_.togglePersonalizedAds->isOn) {
        SetPersonalizedAds();
    } else {
        SetRandomizedAds();
    }
    gm.sounds->OynatButonSesi();
    panels_.pnlPrivacyConfiguration->SetActive(false);
}

void AdConsent::SetPersonalizedAds() {
    Store(kAccepted);
}

void AdConsent::SetRandomizedAds() {
    Store(kRefused);
}

void AdConsent::Store(const char* decision) {
    // Both keys get the same answer together; decided() reads just this one.
    saves.Set(keys::UserConsent, decision);
    saves.Set(keys::CcpaConsent, decision);
}

void AdConsent::ShowChoice(bool personalized) {
    // Both switches are set from one value, so exactly one of them is on.
    panels_.togglePersonalizedAds->isOn = personalized;
    panels_.toggleRandomAds->isOn = !personalized;
}

void AdConsent::OpenPage(std::string_view name) {
    gm.sounds->OynatButonSesi();
    const std::string page = fmt::format("pages/{}/{}.html", scene().System<ZetLocalization>().language(), name);
    const std::string file = platform().assets.Locate(page);
    // An empty path means that the page was not found, which goes to the log and not to the
    // player.
    if (file.empty()) return Log::Error("{} is missing", page);
    Device& device = platform().device;
    // If the page will not open, the message includes the file's path, so that the player can
    // still find it.
    if (!device.OpenUrl(FileUrl(file))) device.ShowMessage(Localized("PageCannotOpen") + "\n" + file);
}

}  // namespace hm
