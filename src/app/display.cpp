/*
 * Runs a scene through the world renderer at the window's pixel size, then through the
 * interface's, and returns freed memory last, when the scene asks.
 */
#include "app/display.h"

#include "platform/platform.h"
#include "platform/scene/scene.h"

namespace hm {

void Display::Draw(Scene& scene) {
    renderer_.Draw(scene, window_.PixelSize(), scene.platform().graphics);
    interface_.Draw(scene);
    if (scene.TakeMemoryTidy()) Window::ReturnFreedMemory();
}

}  // namespace hm
