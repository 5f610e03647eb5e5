#pragma once

#include "state/concern.h"

namespace hm {

/// The hall in which heroes are shown, unlocked and equipped.
class HeroesHall : public Concern {
public:
    using Concern::Concern;
};

}  // namespace hm
