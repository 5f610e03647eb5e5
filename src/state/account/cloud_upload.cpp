/*
 * Writes the saved state to the cloud record of the user who owns it, with a loop that asks for
 * this at intervals and a variant that waits a limited time for the result.
 */
#include "state/account/cloud_upload.h"

#include "platform/core/log.h"
#include "platform/platform.h"
#include "platform/services/cloud_services.h"
#include "state/account/accounts.h"
#include "state/account/user_data_model.h"
#include "state/save/save_cycle.h"

namespace hm {
namespace {

constexpr double kSecondsBetweenUploads = 300;
constexpr double kLongestWait = 3;

void ReportFailure(const ServiceCall& write) {
    if (!write.failed()) return;
    Log::Warning("Failed to saveUserDataToCloudTask task with {}", write.failure());
    Log::Warning("saveUserDataToCloudTask.Exception - foreach");
}

}  // namespace

Routine CloudUpload::SaveUserDataToCloudEnum() {
    while (true) {
        // The wait comes first, so the first round is 300 seconds after the loop starts.
        co_await Wait(kSecondsBetweenUploads);
        SaveUserDataToCloud();
    }
}

Routine CloudUpload::Upload() {
    const std::optional<User> user = gm.accounts->recordOwner();
    if (!user) co_return;

    const ServiceCall check = platform().cloud.CheckNetwork();
    while (!check.finished()) co_await NextFrame();
    // Asked again because the user may have changed during the check, and the progress must not
    // land in another user's record.
    const std::optional<User> userNow = gm.accounts->recordOwner();
    if (!check.succeeded() || !userNow || userNow->id != user->id) co_return;

    const std::string record = UserDataModel::Capture(platform().preferences).ToJson();
    const ServiceCall write = platform().cloud.database().Write(UserDataModel::NodeOf(user->id), record, ReportFailure);
    while (!write.finished()) co_await NextFrame();
}

Routine CloudUpload::SaveAndUpload() {
    // Comes first because Upload reads the preferences.
    gm.saveCycle->Kaydet();
    // Runs as a routine of its own, so reaching the limit ends only the waiting and not the
    // upload.
    const RoutineId upload = StartRoutine(Upload());
    const double limit = time().realNow + kLongestWait;
    while (IsRoutineRunning(upload) && time().realNow < limit) co_await NextFrame();
}

}  // namespace hm
