/*
 * Compares the state of the game with what a scenario expects, and throws DriverError where they
 * differ. The functions are rows of one table, which the runner gets from ExpectSteps and searches
 * by name and number of words, so they index their arguments without counting them. A check passes
 * by returning.
 */
#include "platform/scene/scene.h"
#include "platform/ui/arrangement.h"
#include "platform/ui/inspection.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_system.h"
#include "scenario/step.h"
#include "state/language/zet_localization.h"

namespace hm {
namespace {

// Forgives rounding in stored floats. Whole numbers must still match exactly, as no two of them
// lie this close.
constexpr double kFloatTolerance = 0.001;

std::string ToText(const PreferenceValue& value) {
    return std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
}

// A flag counts as 0 or 1, so that flags, whole numbers and floats share one comparison in
// ExpectKey.
double ToNumber(const PreferenceValue& value) {
    if (const auto* flag = std::get_if<bool>(&value)) return *flag;
    if (const auto* whole = std::get_if<int>(&value)) return *whole;
    if (const auto* real = std::get_if<float>(&value)) return *real;
    throw DriverError("a text has no range");
}

// With no MAX, args.back() is VALUE itself, so both ends of the range are the same: `5` accepts
// 4.999 to 5.001, and `5 10` accepts 4.999 to 10.001. Both ends are read as the key's own type, so
// a malformed one fails the step too.
void ExpectKey(const StepCall& call) {
    const KeyInfo& key = RequireKey(call.args[0]);
    // A key with nothing stored is judged by its fallback.
    const PreferenceValue* stored = call.game.preferences().Find(key.store, key.name);
    const PreferenceValue& actual = stored ? *stored : key.fallback;
    const PreferenceValue lowest = ParseKeyValue(key, call.args[1]);
    const PreferenceValue highest = ParseKeyValue(key, call.args.back());
    const bool ranged = call.args.size() == 3;

    // A text is compared whole. With a MAX it goes on to ToNumber, which throws, because texts
    // have no range.
    const bool matches = std::holds_alternative<std::string>(actual) && !ranged
                             ? actual == lowest
                             : ToNumber(actual) >= ToNumber(lowest) - kFloatTolerance &&
                                   ToNumber(actual) <= ToNumber(highest) + kFloatTolerance;
    if (matches) return;
    throw DriverError("{} is {}, expected {}{}", key.name, ToText(actual), call.args[1],
                      ranged ? " to " + call.args[2] : "");
}

template <bool shown>
void ExpectShown(const StepCall& call) {
    if (call.game.IsShown(call.args[0]) != shown)
        throw DriverError("{} is {}", call.args[0], shown ? "hidden" : "shown");
}

void ExpectText(const StepCall& call) {
    const std::string text = call.game.Text(call.args[0]);
    // Both texts are printed quoted and escaped, so that a stray space or line break can be seen
    // in the message.
    if (text != call.args[1]) throw DriverError("{} reads {:?}, expected {:?}", call.args[0], text, call.args[1]);
}

void ExpectContains(const StepCall& call) {
    const std::string text = call.game.Text(call.args[0]);
    if (text.find(call.args[1]) != std::string::npos) return;
    throw DriverError("{} reads {:?}, which lacks {:?}", call.args[0], text, call.args[1]);
}

/// Shown labels that read as a key of the language instead of its text.
std::vector<std::string> RawKeys(Scene& scene) {
    const ZetLocalization::Table& table = scene.System<ZetLocalization>().table();
    std::vector<std::string> faults;
    for (const ui::Placed& placed : ui::Arrange(scene)) {
        const auto* label = dynamic_cast<const ui::Label*>(placed.widget);
        if (!label) continue;
        const auto entry = table.find(label->text());
        // A key whose text, without its font size, equals the key is no fault: an entry `OK` that
        // reads `OK` is shown rightly.
        if (entry == table.end() || ZetLocalization::SplitFontSize(entry->second).text == entry->first) continue;
        const Object& object = label->object();
        faults.push_back(fmt::format("{}/{} shows the key {:?}", object.parent()->name, object.name, entry->first));
    }
    return faults;
}

void ExpectLayout(const StepCall& call) {
    // All faults are gathered before the throw, so that one play reports the whole list.
    std::string faults;
    for (const std::string& fault : ui::AuditLayout(call.game.scene())) faults += "\n    " + fault;
    for (const std::string& fault : RawKeys(call.game.scene())) faults += "\n    " + fault;
    if (!faults.empty()) throw DriverError("the layout has faults:{}", faults);
}

void ExpectClosed(const StepCall& call) {
    if (call.game.running()) throw DriverError("the game is still running");
}

void ExpectSound(const StepCall& call) {
    if (call.game.audio.record(call.args[0]).plays == 0) throw DriverError("{} has not been played", call.args[0]);
}

void ExpectMusic(const StepCall& call) {
    const std::string tune = call.game.audio.music();
    if (tune != call.args[0]) throw DriverError("the music is \"{}\", expected \"{}\"", tune, call.args[0]);
}

constexpr Step kSteps[] = {
    {"expect key", "KEY VALUE [MAX]", ExpectKey},
    {"expect text", "NAME TEXT", ExpectText},
    {"expect contains", "NAME TEXT", ExpectContains},
    {"expect layout", "", ExpectLayout},
    {"expect shown", "NAME", ExpectShown<true>},
    {"expect hidden", "NAME", ExpectShown<false>},
    {"expect closed", "", ExpectClosed},
    {"expect sound", "CLIP", ExpectSound},
    {"expect music", "TUNE", ExpectMusic},
};

}  // namespace

std::span<const Step> ExpectSteps() {
    return kSteps;
}

}  // namespace hm
