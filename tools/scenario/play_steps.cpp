/*
 * Drives the game for a scenario: starts and stops it, lets time pass, and makes gestures. Most
 * rows of the table only turn their words into a call of GameDriver; the runner finds them through
 * PlaySteps, and a step fails by throwing.
 */
#include <filesystem>

#include "platform/scene/object.h"
#include "scenario/step.h"

namespace hm {
namespace {

/// An object that does not exist yet, or no longer does, counts as hidden.
template <bool shown>
void WaitUntilShown(const StepCall& call) {
    const std::string& name = call.args[0];
    // Looks the name up before waiting to be hidden. Without this, a misspelt name would count as
    // hidden and pass at once.
    if (!shown) call.game.Find(name);
    const auto arrived = [&] {
        // The object is looked up anew at each test, since it may appear or vanish during the
        // wait.
        const Object* object = call.game.TryFind(name);
        return (object && object->activeInHierarchy()) == shown;
    };
    if (call.game.WaitUntil(arrived, call.Seconds(1))) return;
    throw DriverError("{} is still {} after {} s", call.game.Find(name).name, shown ? "hidden" : "shown", call.args[1]);
}

void Tap(const StepCall& call) {
    // Two words of which the first is a number are a pixel, as in `tap 640 360`; anything else is
    // a control's name with its arguments.
    if (call.args.size() == 2 && ParseNumber(call.args[0])) return call.game.TapAt(call.Point(0));
    call.game.Tap(call.ToAction());
}

/// Draws nothing when there is no folder for screenshots.
void Shot(const StepCall& call) {
    if (call.shotsFolder.empty()) return;
    call.game.Shot(std::filesystem::path(call.shotsFolder) / call.args[0]);
}

// The two `drag` rows are told apart by their number of words, two names or four coordinates.
constexpr Step kSteps[] = {
    {"start", "", [](const StepCall& call) { call.game.Start(); }},
    {"launch", "", [](const StepCall& call) { call.game.Launch(); }},
    {"quit", "", [](const StepCall& call) { call.game.Quit(); }},
    {"restart", "[SECONDS]", [](const StepCall& call) { call.game.Restart(call.args.empty() ? 0 : call.Number(0)); }},
    {"wait", "SECONDS", [](const StepCall& call) { call.game.Wait(call.Seconds(0)); }},
    {"until shown", "NAME SECONDS", WaitUntilShown<true>},
    {"until hidden", "NAME SECONDS", WaitUntilShown<false>},
    {"do", "ACTION ...", [](const StepCall& call) { call.game.Do(call.ToAction()); }},
    {"tap", "NAME ...", Tap},
    {"reveal", "NAME ...", [](const StepCall& call) { call.game.Reveal(call.ToAction()); }},
    {"drag", "NAME NAME", [](const StepCall& call) { call.game.Drag(call.args[0], call.args[1]); }},
    {"drag", "X Y X Y", [](const StepCall& call) { call.game.DragBetween(call.Point(0), call.Point(2)); }},
    {"type", "TEXT", [](const StepCall& call) { call.game.Type(call.args[0]); }},
    {"back", "", [](const StepCall& call) { call.game.Press(InputKey::Back); }},
    {"shot", "FILE.png", Shot},
};

}  // namespace

std::span<const Step> PlaySteps() {
    return kSteps;
}

}  // namespace hm
