#include "state/scenes.h"

#include "platform/scene/engine.h"

namespace hm {

void RegisterScenes(Engine& engine) {
    engine.RegisterScene(kLoadingScene, {});
    engine.RegisterScene(kGameScene, {});
}

}  // namespace hm
