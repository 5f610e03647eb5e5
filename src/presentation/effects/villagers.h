#pragma once

#include "state/concern.h"

namespace hm {

/// The people who walk about the kingdom.
class Villagers : public Concern {
public:
    using Concern::Concern;

    /// They go indoors for a battle, and take up their walks again afterwards.
    void SetShown(bool shown) { villagers->SetActive(shown); }

private:
    void Build() override { villagers = &object().CreateChild("villagers"); }

    Object* villagers = nullptr;
};

}  // namespace hm
