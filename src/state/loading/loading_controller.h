#pragma once

#include "platform/scene/component.h"
#include "platform/services/record_database.h"
#include "platform/services/session_file.h"
#include "state/loading/loading_screen.h"

namespace hm {

/// The loading scene: prepares the device, reconciles the saved state with the player's cloud record, and loads the
/// game scene. Whatever goes wrong with the services, the game goes on with the local state.
class LoadingController : public Component {
public:
    /// In seconds, for the whole sync: a dead service delays the start no longer.
    static constexpr double kSyncTimeLimit = 4.5;

protected:
    void Awake() override;
    void Start() override;

private:
    Routine SyncThenLoad();
    /// The cloud sync.
    Routine FirebaseCoroutineGroup();
    /// Restores the record or replaces it, whichever side has the higher version.
    Routine Reconcile(User user);
    Routine LoadSceneEnumerator();

    /// Waits for `call` and leaves it in `call_`.
    Routine Await(ServiceCall call);
    /// The same for a call that moves the progress bar.
    Routine AwaitStep(ServiceCall call);
    void AdvanceBar();

    LoadingScreen screen_;
    ServiceCall call_;
};

}  // namespace hm
