/*
 * Wires the host's machine services, the saved state and the engine into one run, and moves them
 * on frame by frame. The engine steps first and the save file after it, so a frame's changes are
 * there when the save file looks. Trouble with saving is collected after each step and waits until
 * the game scene can show it.
 */
#include "app/application.h"

#include "platform/scene/scene.h"
#include "state/scenes.h"

namespace hm {

// Members are built in the order the header declares them, so the preferences and services exist
// before the platform that takes them.
Application::Application(const Host& host)
    : saveFile_(host.dataFolder, preferences_, host.saveOptions),
      screen_(host.screen),
      cloud_({.dataFolder = host.dataFolder, .url = host.cloudUrl, .lockstep = host.simulated}),
      notifications_(host.dataFolder, host.notifier),
      platform_{host.clock,  host.random,  input_,     screen_, graphics_,     host.device,
                host.assets, preferences_, host.audio, cloud_,  notifications_},
      engine_(platform_) {
    RegisterScenes(engine_);
    engine_.LoadScene(kLoadingScene);
}

void Application::Frame(float realSeconds) {
    engine_.Step(realSeconds);
    saveFile_.Update(realSeconds);
    ReportSaveNotices();
    if (engine_.scene()->name() == kGameScene) saveNotices_.Show(*engine_.scene());
}

void Application::SetPaused(bool paused) {
    engine_.NotifyApplicationPause(paused);
    // The engine hears of the pause first, so what scenes store in answer is part of this save.
    if (paused) SaveNow();
}

bool Application::SaveNow() {
    const bool saved = saveFile_.SaveNow();
    ReportSaveNotices();
    return saved;
}

void Application::ReportSaveNotices() {
    for (const SaveNotice& notice : saveFile_.TakeNotices()) saveNotices_.Add(notice);
}

}  // namespace hm
