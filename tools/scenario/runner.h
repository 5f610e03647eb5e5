#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/screen.h"

namespace hm {

class GameDriver;

/// A language and a screen in which to play a scenario, instead of the scenario's own.
struct Variant {
    /// A stored language name such as "GERMAN".
    std::string language;
    Screen screen;

    /// "GERMAN-1600x720", which names its folder of screenshots.
    std::string name() const;
};

/// Plays each scenario file in a game of its own, once for each variant, or once as it stands when there are none.
/// Prints `FILE:LINE: what differed` for the first failing step of a play and ends with `N passed, M failed`.
/// Returns whether all passed. With no `shotsFolder`, nothing is drawn.
bool RunScenarios(const std::vector<std::string>& files, const std::string& shotsFolder, std::FILE* report,
                  const std::vector<Variant>& variants = {});

/// Plays a scenario's steps on a game that is already set up, closed or running. Throws ScriptError.
void PlayScript(std::string_view text, GameDriver& game, const std::string& shotsFolder);

}  // namespace hm
