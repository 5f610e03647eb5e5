#include "app/application.h"

#include "platform/core/device.h"
#include "state/scenes.h"

namespace hm {
namespace {

std::string Describe(const SaveNotice& notice) {
    switch (notice.kind) {
        case SaveNotice::Kind::RestoredBackup:
            return "Your saved game was damaged, so the copy from just before it was loaded.\n"
                   "The damaged file was kept as:\n" +
                   notice.detail;
        case SaveNotice::Kind::StartedAfresh:
            return "Your saved game is damaged and no good copy was found on this device.\n"
                   "The damaged file was kept as:\n" +
                   notice.detail;
        case SaveNotice::Kind::WriteFailed:
            break;
    }
    return "Your progress could not be saved. The game keeps trying; is the disk full?\n" + notice.detail;
}

}  // namespace

Application::Application(const Host& host)
    : saveFile_(host.dataFolder, preferences_, host.saveOptions),
      screen_(host.screen),
      cloud_({.dataFolder = host.dataFolder, .url = host.cloudUrl, .lockstep = host.simulated}),
      platform_{host.clock,  host.random, input_,       screen_,    graphics_,
                host.device, host.assets, preferences_, host.audio, cloud_},
      engine_(platform_) {
    RegisterScenes(engine_);
    engine_.LoadScene(kLoadingScene);
}

void Application::Frame(float realSeconds) {
    engine_.Step(realSeconds);
    saveFile_.Update(realSeconds);
    ReportSaveNotices();
}

void Application::SetPaused(bool paused) {
    engine_.NotifyApplicationPause(paused);
    if (paused) SaveNow();
}

bool Application::SaveNow() {
    const bool saved = saveFile_.SaveNow();
    ReportSaveNotices();
    return saved;
}

void Application::ReportSaveNotices() {
    for (const SaveNotice& notice : saveFile_.TakeNotices()) platform_.device.ShowMessage(Describe(notice));
}

}  // namespace hm
