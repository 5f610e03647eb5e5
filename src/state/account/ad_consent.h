#pragma once

#include "state/account/consent_panels.h"
#include "state/concern.h"

namespace hm {

/// Asks for and keeps the player's advertising consent, and leads to the privacy policy and the terms of use.
class AdConsent : public Concern {
public:
    using Concern::Concern;

    /// Whether the player has answered, either way. Until then no video plays and the tutorial waits.
    bool decided() const;

    /// The welcome panel's accept button. A refusal made before it stands.
    void AcceptPrivacyPolicy_TermsOfService_PersonalizedAds();
    void AcPrivacyConfigurationPanel();
    /// The configuration panel's accept button.
    void AcceptPrivacyPolicy_TermsOfService_PersonalizedAdsOptions();
    void SetPersonalizedAds();
    void SetRandomizedAds();

private:
    void Build() override;
    void Start() override;
    void Store(const char* decision);
    void ShowChoice(bool personalized);
    /// Opens one of the pages that ship with the game, in the current language.
    void OpenPage(std::string_view name);

    ConsentPanels panels_;
};

}  // namespace hm
