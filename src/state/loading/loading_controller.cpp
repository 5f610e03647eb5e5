/*
 * Starts the game: builds the loading screen, tries to bring the local save and the player's cloud
 * record to the same version, and then loads the game scene. Service calls are awaited through
 * Await, which leaves the call in call_, so the code after a co_await reads the outcome there.
 * SyncThenLoad runs the sync as a routine of its own against a deadline and goes on to the scene
 * whether the sync has finished or not.
 */
#include "state/loading/loading_controller.h"

#include "platform/core/device.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene.h"
#include "platform/services/cloud_services.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"
#include "state/account/progress_owner.h"
#include "state/account/user_data_model.h"
#include "state/language/zet_localization.h"
#include "state/scenes.h"

namespace hm {
namespace {

constexpr int kTargetFrameRate = 35;
constexpr int kHintCount = 7;
// The full bar is 1. The sync takes at most five such steps, so at least half of the bar is left
// for the scene load.
constexpr float kProgressOfAStep = 0.1f;

}  // namespace

void LoadingController::Awake() {
    scene().engine().targetFrameRate = kTargetFrameRate;
    platform().device.SetScreenSleep(false);
    scene().System<ZetLocalization>().ChooseFirstLanguage();
    screen_ = BuildLoadingScreen(scene());
    screen_.txtLoadingHint->SetText(ui::Loc("LoadingHint_" + std::to_string(platform().random.Range(0, kHintCount))));
}

void LoadingController::Start() {
    StartRoutine(SyncThenLoad());
}

Routine LoadingController::SyncThenLoad() {
    const double deadline = time().realNow + kSyncTimeLimit;
    const RoutineId sync = StartRoutine(FirebaseCoroutineGroup());
    while (IsRoutineRunning(sync) && time().realNow < deadline) co_await NextFrame();
    if (IsRoutineRunning(sync)) Log::Warning("cloud sync: the service did not answer in time");
    // The routine is stopped before its call is cancelled, so it cannot wake on the cancelled call
    // and start another step. Both lines also run after a sync that ended by itself.
    StopRoutine(sync);
    call_.Cancel();
    co_await LoadSceneEnumerator();
}

Routine LoadingController::FirebaseCoroutineGroup() {
    CloudServices& cloud = platform().cloud;
    const Saves saves(platform().preferences);
    // A check that never finishes has failed.
    saves.Set(keys::isFirebaseSDKLoadedCorrectly, 0);
    co_await AwaitStep(cloud.CheckDependencies());
    if (!call_.succeeded()) co_return;
    saves.Set(keys::isFirebaseSDKLoadedCorrectly, 1);
    cloud.analyticsCollectionEnabled = true;

    co_await Await(cloud.CheckNetwork());
    if (!call_.succeeded()) co_return;

    if (const std::optional<User> user = cloud.auth().currentUser()) {
        AdvanceBar();
        co_await Reconcile(*user);
        // Reconcile returns nothing, so the last call it awaited tells how it ended. Any outcome
        // but an ended session, success included, finishes the sync here.
        if (call_.error() != ServiceError::SessionEnded) co_return;
        // The password was reset or the user deleted. The progress stays, and so does the mark of whose it is.
        cloud.auth().SignOut();
    }
    co_await AwaitStep(cloud.auth().SignInAnonymously());
}

Routine LoadingController::Reconcile(User user) {
    RecordDatabase& database = platform().cloud.database();
    Preferences& preferences = platform().preferences;
    const Saves saves(preferences);
    const DatabaseReference node = UserDataModel::NodeOf(user.id);

    co_await AwaitStep(database.Read(node.Child("saveVersion")));
    const std::optional<int> cloudVersion = UserDataModel::ParseVersion(call_.value());
    if (!cloudVersion) co_return;

    // Progress that belongs to someone else counts as version 0. With a local version of 12 and a
    // cloud version of 3, the owner's save is written to the cloud, while for another user 0 < 3
    // restores the record.
    const int localVersion = OwnsProgress(user, saves) ? saves.Get(keys::saveVersion) : 0;
    if (localVersion < *cloudVersion) {
        co_await AwaitStep(database.Read(node));
        const std::optional<UserDataModel> record = UserDataModel::Parse(call_.value());
        // An unreadable record leaves both the local progress and the mark of its owner as they
        // were.
        if (!record) co_return;
        record->Restore(preferences);
    } else if (localVersion > *cloudVersion) {
        co_await AwaitStep(database.Write(node, UserDataModel::Capture(preferences).ToJson()));
    } else {
        AdvanceBar();
    }
    ClaimProgress(user, saves);
}

Routine LoadingController::LoadSceneEnumerator() {
    Engine& engine = scene().engine();
    ui::Slider& bar = *screen_.sliderLoadingProgress;
    const float start = bar.value();
    engine.LoadSceneAsync(kGameScene);
    // The finished load ends this scene, and the routine with it.
    while (true) {
        // The load fills what the sync left of the bar. From a start of 0.4, a load that is half
        // done shows 0.4 + 0.5 * 0.6 = 0.7.
        bar.SetValue(start + engine.loadProgress() * (1 - start));
        co_await NextFrame();
    }
}

Routine LoadingController::Await(ServiceCall call) {
    // Stored before the wait, so that SyncThenLoad can cancel a call that is still running at the
    // deadline.
    call_ = call;
    while (!call.finished()) co_await NextFrame();
    if (call.failed()) Log::Warning("cloud sync: {}", call.failure());
}

Routine LoadingController::AwaitStep(ServiceCall call) {
    co_await Await(call);
    AdvanceBar();
}

void LoadingController::AdvanceBar() {
    screen_.sliderLoadingProgress->SetValue(screen_.sliderLoadingProgress->value() + kProgressOfAStep);
}

}  // namespace hm
