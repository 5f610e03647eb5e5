/*
 * Describes each scene to the engine as a list of build functions: the loading scene has one,
 * while the game scene joins BuildWorld with BuildGame, which adds the localization, the exit and
 * the game manager.
 */
#include "state/scenes.h"

#include "platform/scene/engine.h"
#include "platform/scene/scene.h"
#include "presentation/world.h"
#include "state/exit.h"
#include "state/game_manager.h"
#include "state/language/zet_localization.h"
#include "state/loading/loading_controller.h"

namespace hm {
namespace {

void BuildLoading(Scene& scene) {
    scene.Create("Exit").Add<Exit>();
    scene.Create("LoadingController").Add<LoadingController>();
}

void BuildGame(Scene& scene) {
    scene.System<ZetLocalization>();
    scene.Create("Exit").Add<Exit>();
    scene.Create("GameManager").Add<GameManager>();
}

}  // namespace

void RegisterScenes(Engine& engine) {
    engine.RegisterScene(kLoadingScene, {BuildLoading});
    engine.RegisterScene(kGameScene, {BuildWorld, BuildGame});
}

}  // namespace hm
