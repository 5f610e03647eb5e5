#pragma once

#include "state/concern.h"

namespace hm {

/// The periodic save. Values are stored as they change; this counts a new version of the saved state, which the
/// cloud sync compares, and has it written to the disk.
class SaveCycle : public Concern {
public:
    using Concern::Concern;

    void Kaydet();
    /// Makes up for a save that fell due during a battle, and starts the cycle again.
    void ResumeAfterBattle();

private:
    void Start() override { StartRoutine(SaveUserDataToLocalEnum()); }
    Routine SaveUserDataToLocalEnum();

    bool kayitErtelendiMi = false;
};

}  // namespace hm
