#pragma once

struct SDL_Window;

/// The connection between the game and the display server, for noticing that the server has gone.
namespace hm::display_connection {

/// The socket of the window's connection to its display server, or -1 where there is none to watch (no display,
/// or a kind of display that this does not know).
int SocketOf(SDL_Window* window);

/// From now on, a call to the display that finds the connection gone calls `lost` on the calling thread instead of
/// ending the program there and then; `lost` must not return. Null brings back the display library's own ending.
void OnLost(void (*lost)());

}  // namespace hm::display_connection
