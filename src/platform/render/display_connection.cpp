/*
 * Finds the socket of a window's X11 connection and routes the loss of that connection to a
 * callback. Where SDL is built without X11, there is no socket and the callback is ignored.
 */
#include "platform/render/display_connection.h"

#include <SDL.h>
#include <SDL_syswm.h>

#ifdef SDL_VIDEO_DRIVER_X11
#include <X11/Xlib.h>
#endif

namespace hm::display_connection {

#ifdef SDL_VIDEO_DRIVER_X11
namespace {

void (*whenLost)() = nullptr;

int OnInputOutputError(Display* /*display*/) {
    whenLost();
    return 0;  // Not reached: the display library would end the program.
}

}  // namespace

int SocketOf(SDL_Window* window) {
    SDL_SysWMinfo info;
    // SDL reads the version from the struct, so it must be set before the query.
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return -1;
    return ConnectionNumber(info.info.x11.display);
}

void OnLost(void (*lost)()) {
    // Stored first, so the handler never runs without a callback.
    whenLost = lost;
    XSetIOErrorHandler(lost ? OnInputOutputError : nullptr);
}

#else

int SocketOf(SDL_Window* /*window*/) {
    return -1;
}

void OnLost(void (* /*lost*/)()) {}

#endif

}  // namespace hm::display_connection
