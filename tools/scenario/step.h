#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "driver/game_driver.h"
#include "state/save/key_table.h"

namespace hm {

/// One use of a step: the game, and the words after the step's name.
struct StepCall {
    GameDriver& game;
    std::span<const std::string> args;
    const std::string& shotsFolder;

    /// These throw DriverError for a word that is not such a number.
    int Int(std::size_t index, int lowest, int highest) const;
    double Number(std::size_t index) const;
    double Seconds(std::size_t index) const;
    Vec2 Point(std::size_t index) const { return Vec2(Number(index), Number(index + 1)); }
    /// The words as an action's name and its arguments.
    Action ToAction() const;
};

/// A kind of step. It fails by throwing. To add one, add a row to one of the tables below and to docs/scenarios.md.
struct Step {
    /// One word or two.
    std::string_view name;
    /// The arguments, which also gives their number: `[X]` may be left out and `...` means any more.
    /// Rows may share a name; the first that takes that many arguments is run.
    std::string_view arguments;
    void (*run)(const StepCall&);
};

/// Steps that prepare the machine and the saved state.
std::span<const Step> SetupSteps();
/// Steps that play.
std::span<const Step> PlaySteps();
/// Steps that check.
std::span<const Step> ExpectSteps();

std::optional<double> ParseNumber(std::string_view word);

/// The row of the key table, and a word read as that key's type. Both throw DriverError.
const KeyInfo& RequireKey(std::string_view name);
PreferenceValue ParseKeyValue(const KeyInfo& key, const std::string& word);

}  // namespace hm
