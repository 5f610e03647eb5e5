#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace hm {

/// Plays each scenario file in a game of its own. Prints `FILE:LINE: what differed` for the first failing step of a
/// file and ends with `N passed, M failed`. Returns whether all passed.
bool RunScenarios(const std::vector<std::string>& files, const std::string& shotsFolder, std::FILE* report);

}  // namespace hm
