/*
 * Finds where the game's files lie, from the program's own path, and where its saves go, from the
 * user's environment.
 */
#include "app/folders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace hm {

std::vector<std::string> FindAssetFolders() {
    // Two levels up from the resolved program: `/usr/bin/hearthmark` gives `/usr`, and the
    // installed assets are then sought in `/usr/share/hearthmark/assets`.
    const auto prefix = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
    // A build tree links to the sources' assets and keeps those that the build makes beside the link.
    if (const auto sources = prefix / "source-assets"; is_directory(sources)) return {sources, prefix / "assets"};
    const auto installed = prefix / "share/hearthmark/assets";
    if (is_directory(installed)) return {installed};
    throw std::runtime_error("The game's files are missing from " + installed.string() + ". Please install it again.");
}

std::string DefaultDataFolder() {
    // A relative path is passed over, as it would move the saves with the current folder.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') return std::string(data) + "/hearthmark";
    const char* home = std::getenv("HOME");
    if (!home || !*home) {
        // Without HOME, the system's user database still knows the folder.
        const passwd* user = getpwuid(getuid());
        if (!user) throw std::runtime_error("There is no home folder to save in. Name a folder with --data-dir.");
        home = user->pw_dir;
    }
    return std::string(home) + "/.local/share/hearthmark";
}

}  // namespace hm
