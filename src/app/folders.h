#pragma once

#include <string>
#include <vector>

namespace hm {

/// The folders that hold the assets, found from where the running program lies: installed, or in a build tree.
/// Throws std::runtime_error when there are none.
std::vector<std::string> FindAssetFolders();

/// `$XDG_DATA_HOME/hearthmark`, by default `~/.local/share/hearthmark`. Throws std::runtime_error without a home.
std::string DefaultDataFolder();

}  // namespace hm
