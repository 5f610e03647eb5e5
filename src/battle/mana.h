#pragma once

#include "state/concern.h"

namespace hm {

/// The mana that pays for skills.
class Mana : public Concern {
public:
    using Concern::Concern;

    /// The caller has made sure of the mana.
    void HarcaMana(float /*amount*/) {}

    float mana = 0;
};

}  // namespace hm
