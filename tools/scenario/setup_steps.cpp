/*
 * Prepares the saved state, clock, screen and device before a game starts. Most steps reach the
 * game through Closed, which refuses while it is running, and the runner finds them through
 * SetupSteps.
 */
#include <climits>
#include <cstdio>

#include "scenario/step.h"

namespace hm {
namespace {

GameDriver& Closed(const StepCall& call) {
    if (call.game.running()) throw DriverError("this step needs the game to be closed");
    return call.game;
}

void SetKey(const StepCall& call) {
    const KeyInfo& key = RequireKey(call.args[0]);
    // The word is stored as the type that the key holds, not as text.
    Closed(call).preferences().Set(key.store, key.name, ParseKeyValue(key, call.args[1]));
}

void SetClock(const StepCall& call) {
    // The scenario splits the moment at its space, so the two words are joined again for one scan.
    const std::string text = call.args[0] + ' ' + call.args[1];
    DateTime moment;
    char excess = 0;
    const int fields = std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &moment.year, &moment.month, &moment.day,
                                   &moment.hour, &moment.minute, &moment.second, &excess);
    // Exactly six fields must be read: a missing part gives fewer, and anything after the seconds
    // fills `excess` and makes seven.
    if (fields != 6 || !moment.IsValid()) throw DriverError("{} is not a date and time", text);
    Closed(call).clock.Set(moment);
}

void SetScreen(const StepCall& call) {
    Closed(call).screen = {call.Int(0, 1, 8192), call.Int(1, 1, 8192)};
}

// The network and fps rows use the game directly, so they also work in the middle of a play.
constexpr Step kSteps[] = {
    {"set", "KEY VALUE", SetKey},
    {"consent", "", [](const StepCall& call) { Closed(call).GiveConsent(); }},
    {"clock", "YYYY-MM-DD HH:MM:SS", SetClock},
    {"away", "SECONDS", [](const StepCall& call) { Closed(call).clock.Advance(call.Number(0)); }},
    {"seed", "N", [](const StepCall& call) { Closed(call).random = Random(call.Int(0, 0, INT_MAX)); }},
    {"locale", "LOCALE", [](const StepCall& call) { Closed(call).device.locale = call.args[0]; }},
    {"screen", "WIDTH HEIGHT", SetScreen},
    {"network on", "", [](const StepCall& call) { call.game.SetNetwork(true); }},
    {"network off", "", [](const StepCall& call) { call.game.SetNetwork(false); }},
    {"fps", "N", [](const StepCall& call) { call.game.framesPerSecond = call.Int(0, 1, 1000); }},
};

}  // namespace

std::span<const Step> SetupSteps() {
    return kSteps;
}

}  // namespace hm
