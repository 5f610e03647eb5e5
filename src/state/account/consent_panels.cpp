/*
 * Builds the two consent windows on the given canvas and hands back plain pointers to them and to
 * the two advertising toggles. The widgets name their actions by text and no action is registered
 * here, so each name must match a registration exactly. Both windows share the same document
 * links, and the two advertising rows differ only in position, label and the flag sent with their
 * action.
 */
#include "state/account/consent_panels.h"

#include "presentation/kit/kit.h"

namespace hm {
namespace {

using kit::At, kit::Loc, kit::Tone;

constexpr Vec2 kLinkSize{164, 38};

// Only x varies, so every link stands in one row at height 104, above the accept buttons at 50.
// Neighbours are placed 172 apart, which leaves a gap of 8 between links 164 wide.
kit::Place Link(float x) {
    return At(kit::kBottom, x, 104, kLinkSize.x, kLinkSize.y);
}

void AddDocumentLinks(Object& window, float termsX, float policyX) {
    kit::Button(window, "btnTermsOfService", Link(termsX), Loc("TermsOfUse"), "AcTermsOfService", Tone::Blue);
    kit::Button(window, "btnPrivacyPolicy", Link(policyX), Loc("PrivacyPolicy"), "AcPrivacyPolicy", Tone::Blue);
}

// This window is given no closing action, unlike the privacy window.
kit::WindowWidget& BuildWelcome(Object& canvas) {
    auto& window = kit::Window(canvas, "pnlWelcome", At(0, -20, 570, 330), Loc("Welcome"));
    kit::Glow(window, "imgWelcomeGlow", At(kit::kTopLeft, 104, -114, 170, 170));
    kit::Icon(window, "imgWelcome", At(kit::kTopLeft, 104, -114, 116, 116), "app");
    kit::Heading(window, "txtWelcomeGreeting", At(kit::kTop, 78, -62, 350, 32), Loc("WelcomeGreeting")).Sized(23);
    kit::Divider(window, "imgWelcomeDivider", At(kit::kTop, 78, -85, 300, 8));
    kit::Body(window, "txtWelcomeConsent", At(kit::kTop, 78, -142, 346, 98), Loc("WelcomeConsent")).Sized(15);
    AddDocumentLinks(window, -172, 0);
    kit::Button(window, "btnPrivacyConfiguration", Link(172), Loc("PrivacySettings"), "AcPrivacyConfigurationPanel",
                Tone::Blue);
    kit::Button(window, "btnAcceptWelcome", At(kit::kBottom, 0, 50, 230, 50), Loc("Accept"),
                "AcceptPrivacyPolicy_TermsOfService_PersonalizedAds");
    return window;
}

// Both rows raise the same action and differ by the flag that goes with it. They also share their
// object names, so only the toggle's `name` tells them apart.
ui::Toggle& AddChoice(Object& window, std::string name, float y, std::string_view textKey, bool personalized) {
    auto& row = kit::Card(window, "pnlAdsChoice", At(kit::kTop, 0, y, 400, 50));
    kit::Heading(row, "txtAdsChoice", kit::Fill(16, 4, 84, 4), Loc(textKey)).Sized(16).Aligned(kit::Align::Left);
    return kit::Toggle(row, std::move(name), At(kit::kRightEdge, -44, 0, 60, 36), {"ToggleAdsChoice", personalized});
}

}  // namespace

ConsentPanels BuildConsentPanels(Object& canvas) {
    auto& welcome = BuildWelcome(canvas);
    auto& window = kit::Window(canvas, "pnlPrivacyConfiguration", At(0, -20, 460, 336), Loc("PrivacySettings"),
                               "KapaPrivacyConfigurationPanel");
    kit::Body(window, "txtPrivacyExplanation", At(kit::kTop, 0, -62, 400, 44), Loc("PrivacyExplanation"));
    auto& personalized = AddChoice(window, "togglePersonalizedAds", -116, "PersonalizedAds", true);
    auto& random = AddChoice(window, "toggleRandomAds", -172, "RandomAds", false);
    AddDocumentLinks(window, -86, 86);
    kit::Button(window, "btnAcceptPrivacyConfiguration", At(kit::kBottom, 0, 50, 200, 46), Loc("Accept"),
                "AcceptPrivacyPolicy_TermsOfService_PersonalizedAdsOptions");
    // The values fill the struct by position. The two toggles have one type, so swapping them
    // would still compile.
    return {&welcome, &window, &personalized, &random};
}

}  // namespace hm
