#pragma once

#include "state/concern.h"

namespace hm {

/// Health and mana potions.
class Potions : public Concern {
public:
    using Concern::Concern;

    void ArtirHPPot(int /*amount*/, bool /*uyariCiksinMi*/) {}
    void ArtirMPPot(int /*amount*/, bool /*uyariCiksinMi*/) {}
};

}  // namespace hm
