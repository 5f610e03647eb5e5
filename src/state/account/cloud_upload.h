#pragma once

#include "state/concern.h"

namespace hm {

/// Sends the saved state to the player's cloud record: every 300 s of game time, and whenever it is asked to.
class CloudUpload : public Concern {
public:
    using Concern::Concern;

    /// Starts one upload. It never holds up the game, and a failure is only logged.
    void SaveUserDataToCloud() { StartRoutine(Upload()); }
    /// Counts a new version of the saved state and uploads it; ends when that is done or has taken too long.
    Routine SaveAndUpload();

private:
    void Start() override { StartRoutine(SaveUserDataToCloudEnum()); }
    Routine SaveUserDataToCloudEnum();
    Routine Upload();
};

}  // namespace hm
