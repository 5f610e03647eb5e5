#pragma once

#include <string>

#include "platform/render/window.h"

namespace hm {

/// What the command line chooses.
struct LaunchOptions {
    WindowOptions window;
    /// Empty for the user's own.
    std::string dataFolder;
    /// Empty for the built-in account service.
    std::string cloudUrl;
    /// Also shows a fatal error in a dialog, for when there is no terminal to read it in.
    bool errorDialog = false;
};

/// Plays the game in a window until the player quits. Returns the process's exit status.
int RunDesktopGame(const LaunchOptions& options);

}  // namespace hm
