#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace hm {

class GameDriver;

/// Plays each scenario file in a game of its own. Prints `FILE:LINE: what differed` for the first failing step of a
/// file and ends with `N passed, M failed`. Returns whether all passed.
bool RunScenarios(const std::vector<std::string>& files, const std::string& shotsFolder, std::FILE* report);

/// Plays a scenario's steps on a game that is already set up, closed or running. Throws ScriptError.
void PlayScript(std::string_view text, GameDriver& game, const std::string& shotsFolder);

}  // namespace hm
