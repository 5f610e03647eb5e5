#pragma once

#include "platform/input/input.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene.h"

namespace hm {

/// Quits at the back key, without asking.
class Exit : public Component {
    void Update() override {
        if (platform().input.WasPressed(InputKey::Back)) scene().engine().Quit();
    }
};

}  // namespace hm
