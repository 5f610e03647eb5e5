#pragma once

#include <array>
#include <cstdint>

#include "heroes/hero_roster.h"
#include "presentation/kit/widgets_fwd.h"
#include "state/concern.h"

namespace hm {

enum class HeroPurchase { Unlock, Upgrade };

/// The gems that the purchase costs now.
std::int64_t HeroPurchaseCost(const GameManager& gm, int hero, HeroPurchase purchase);
/// Whether the gems suffice; short of them, the purchase offers the shop.
kit::Readiness HeroPurchaseReadiness(const GameManager& gm, int hero, HeroPurchase purchase);

/// Sells heroes and their levels for gems: asks first, and offers the shop when the gems are short.
class HeroPurchases : public Concern {
public:
    using Concern::Concern;

    /// The action that opens the confirmation.
    static Action AskingAction(int hero, HeroPurchase purchase);

private:
    struct Dialogs {
        std::array<kit::DialogWidget*, kHeroCount> confirmations{};
        kit::DialogWidget* goToShop = nullptr;
    };

    void Awake() override;
    void BuildConfirmationFor(int hero, HeroPurchase purchase);
    void BuildShopPrompt(HeroPurchase purchase);

    Dialogs& DialogsOf(HeroPurchase purchase) { return dialogs_[static_cast<int>(purchase)]; }
    bool IsOnSale(int hero, HeroPurchase purchase) const;
    std::string QuestionAbout(int hero, HeroPurchase purchase) const;

    void Ask(int hero, HeroPurchase purchase);
    void Buy(int hero, HeroPurchase purchase);
    void OfferShop(int hero, HeroPurchase purchase);
    void AdvanceTutorial(int hero, HeroPurchase purchase);

    std::array<Dialogs, 2> dialogs_;
};

}  // namespace hm
