// The part of GameDriver that looks for things in the scene.

#include "driver/game_driver.h"
#include "platform/scene/scene.h"
#include "platform/ui/inspection.h"

namespace hm {
namespace {

// Goes depth first and adds a parent before its children, so the order of `found` is that of the
// tree. A hidden object is skipped with everything below it, and `parent` itself is not tested.
void CollectShown(const Object& parent, std::string_view name, std::vector<Object*>& found) {
    for (Object* child : parent.children()) {
        if (!child->activeSelf()) continue;
        if (child->name == name) found.push_back(child);
        CollectShown(*child, name, found);
    }
}

std::string Describe(const Action& action) {
    std::string text = action.name;
    for (const std::string& argument : action.args) text += ' ' + argument;
    return text;
}

}  // namespace

Object* GameDriver::TryFind(std::string_view name) {
    std::vector<Object*> shown;
    CollectShown(scene().root(), name, shown);
    // With nothing shown, the scene's own search decides, so the result may be a hidden object.
    return shown.empty() ? scene().Find(name) : shown.front();
}

Object& GameDriver::Find(std::string_view name) {
    Object* object = TryFind(name);
    if (!object) throw DriverError("there is no object {}", name);
    return *object;
}

bool GameDriver::IsShown(std::string_view name) {
    // An unknown name throws instead of giving false.
    return Find(name).activeInHierarchy();
}

std::string GameDriver::Text(std::string_view name) {
    const auto text = ui::TextOf(Find(name));
    if (!text) throw DriverError("{} has no text", name);
    return *text;
}

std::vector<Object*> GameDriver::ShownTargets(const Action& target) {
    std::vector<Object*> targets;
    // Object names take no arguments, so a target with arguments can only mean an action.
    if (target.args.empty()) CollectShown(scene().root(), target.name, targets);
    for (const ui::Control* control : ui::ShownControls(scene())) {
        if (control->action == target) targets.push_back(&control->object());
    }
    if (!targets.empty()) return targets;
    // The checks go from the closest miss to the furthest: an action without a shown control, a
    // hidden object, then a name that nothing has.
    if (scene().actions().Has(target.name)) throw DriverError("no shown control is bound to {}", Describe(target));
    if (scene().Find(target.name) && target.args.empty()) throw DriverError("{} is hidden", target.name);
    throw DriverError("there is no object or action {}", Describe(target));
}

Vec2 GameDriver::PointOn(const Action& target) {
    const std::vector<Object*> targets = ShownTargets(target);
    // The first target with a reachable point wins, so one covered match does not hide a free one.
    for (const Object* object : targets) {
        if (const auto point = ui::ReachablePoint(*object)) return *point;
    }
    // Only for the message: it names what lies over the centre of the first target.
    const auto rect = ui::ScreenRectOf(*targets.front());
    const Object* cover = rect ? ui::TopmostAt(scene(), rect->centre()) : nullptr;
    throw DriverError("{} cannot be reached: {}", Describe(target),
                      cover ? "a tap there meets " + cover->name : "it is off screen or takes no touches");
}

void GameDriver::Reveal(const Action& target) {
    // Only the first target is scrolled, while PointOn tries them in turn.
    ui::BringIntoView(*ShownTargets(target).front());
    Step();
}

}  // namespace hm
