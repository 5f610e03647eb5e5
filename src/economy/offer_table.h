#pragma once

#include <string>
#include <vector>

namespace hm {

inline constexpr int kOfferCount = 49;
inline constexpr int kOfferSlotCount = 3;
inline constexpr int kNoOffer = -1;

enum class OfferKind { Starter, HeroGear, Bundle, Gems };

/// What a special offer gives. It costs nothing.
struct Offer {
    OfferKind kind;
    /// The action that takes it.
    std::string grant;
    std::vector<int> items = {};
    int gems = 0;
    int gold = 0;
    int talentPoints = 0;
    /// The index of the hero whom the gear suits, or the offer's place among the bundles or the gem offers.
    int subject = 0;
};

/// The offer with an id from 0 to 48: the starter pack, three tiers of gear for the twelve heroes, eight bundles and
/// four heaps of gems.
Offer OfferOf(int id);

}  // namespace hm
