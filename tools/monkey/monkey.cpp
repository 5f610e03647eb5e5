/*
 * Plays random gestures against the game through a GameDriver and throws once a rule is broken.
 * Play repeats Gesture and then Check until the simulated time is used up, and ends with a proof
 * that a day can still be begun. The methods share lastAction_, the name of what was last touched,
 * by which CheckItems tells a permitted change of items from a loss, and stockTakenFrom_, which
 * says whether the last count may be compared with the game now running. The random choices come
 * from the seeded Uniform, and the latest notes are added to the error.
 */
#include "monkey/monkey.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/application.h"
#include "battle/battle_state.h"
#include "battle/courage.h"
#include "battle/mana.h"
#include "economy/offer_table.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "platform/ui/control.h"
#include "platform/ui/inspection.h"
#include "presentation/tutorial/tutorial_system_manager.h"
#include "state/game_manager.h"
#include "state/save/key_table.h"
#include "state/scenes.h"

namespace hm {
namespace {

constexpr std::size_t kTrailLength = 40;
/// The number of taps within which a day must be begun, from anywhere.
constexpr int kTapsToADay = 60;
// Ids from here up are chests. CheckItems counts them apart from pieces, because a chest may turn
// into one.
constexpr int kFirstChest = 192;

/// The controls that lead towards a new day, best first. A close or cancel control is taken when none of these is
/// within reach.
constexpr std::string_view kRoadToADay[] = {"AcceptPrivacyPolicy_TermsOfService_PersonalizedAds",
                                            "AcceptPrivacyPolicy_TermsOfService_PersonalizedAdsOptions",
                                            "StartNextDay",
                                            "DonKoye",
                                            "btnBattleMode",
                                            "LeaveBattle",
                                            "Unpause",
                                            "Pause"};
// Looked for as parts of names, with case, so a short word such as "No" also matches inside a
// longer name.
constexpr std::string_view kWayBack[] = {"Kapa", "Close", "Vazgec", "Cancel", "Geri", "Back", "No"};

/// Parts of the names of the controls that move items.
constexpr std::string_view kItemWords[] = {"Inventory", "Item", "Chest", "Equip", "HeroesHall", "Disenchant"};

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

/// What a tap on the control would call, or failing that its name.
std::string NameOf(const ui::Control& control) {
    return control.action.name.empty() ? control.object().name : control.action.name;
}

// CheckItems asks this to accept items that an offer handed out.
bool IsOfferGrant(std::string_view action) {
    for (int id = 0; id < kOfferCount; ++id) {
        if (OfferOf(id).grant == action) return true;
    }
    return false;
}

}  // namespace

std::string_view NameOf(Beginning beginning) {
    switch (beginning) {
        case Beginning::NewPlayer:
            return "new";
        case Beginning::MidGame:
            return "mid";
        case Beginning::EndGame:
            return "end";
    }
    return "";
}

namespace {

// Each step can be undone, so different inputs give different outputs.
std::uint64_t Mix(std::uint64_t z) {
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

}  // namespace

// The seed is mixed first, or neighbouring seeds would give the same stream one step apart.
Monkey::Monkey(GameDriver& game, std::uint64_t seed) : game_(game), state_(Mix(seed + 1)) {}

double Monkey::Uniform(double low, double high) {
    // splitmix64: the monkey's own stream, apart from the game's.
    const std::uint64_t z = Mix(state_ += 0x9E3779B97F4A7C15ull);
    // The top 53 bits, as many as a double holds exactly, make a fraction from 0 to just below 1.
    // A fraction of 0.5 turns the range 20 to 150 into 85.
    return low + (high - low) * static_cast<double>(z >> 11) / static_cast<double>(1ull << 53);
}

// Looked up on each call, because a restart brings a new manager. Its address also serves as the
// mark of the game that a stock was taken from.
GameManager& Monkey::gm() {
    return *game_.Find("GameManager").Get<GameManager>();
}

void Monkey::Note(std::string what) {
    // The number counts the gestures already finished, so notes made during the first one carry 0.
    trail_.push_back(fmt::format("{:>7} {}", gestures_, std::move(what)));
    if (verbose) fmt::print("{}\n", trail_.back());
    if (trail_.size() > kTrailLength) trail_.pop_front();
}

void Monkey::Play(double seconds) {
    const auto now = [this] { return static_cast<double>(game_.clock.Now().ToSeconds()); };
    const double end = now() + seconds;
    try {
        if (!game_.running()) game_.Start();
        // The first count, which the Check after the first gesture compares with.
        TakeStock();
        // Time skipped while away does not count as play: after an hour's absence both now() and
        // away_ are 3600 higher, and the difference stays as it was.
        while (now() - away_ < end) {
            Gesture();
            ++gestures_;
            if (!game_.running()) {
                // It was told to quit. The player comes back to what was saved.
                Note("start again");
                ++restarts_;
                game_.Start();
                // Marks the old count as valid for the new manager, so the next Check compares the
                // items across the restart.
                stockTakenFrom_ = &gm();
            }
            Check();
        }
        ProveADayCanStart();
    } catch (const DriverError& error) {
        // The error is thrown anew with the trail, since the gestures before a failure are what
        // explains it.
        std::string trail;
        for (const std::string& line : trail_) trail += "\n  " + line;
        throw DriverError("after gesture {}: {}\nthe last gestures:{}", gestures_, error.what(), trail);
    }
}

void Monkey::Gesture() {
    // Cleared first, so that a wait or a restart is not excused by the tap before it.
    lastAction_.clear();
    const double roll = Uniform(0, 1);
    // The bounds add up: 55% tap a control, 7% tap anywhere, 8% drag, 2% type, 20% wait, 4% step
    // away, 2.5% relaunch, and the remaining 1.5% prove that a day can start.
    if (roll < 0.55) return TapControl();
    if (roll < 0.62) return TapAnywhere();
    if (roll < 0.70) return Drag();
    if (roll < 0.72) {
        const std::string text = Chance(0.5) ? "monkey@example.org" : "\xD9\x82\xD9\x84\xD8\xB9\xD8\xA9 1234";
        Note(fmt::format("type \"{}\"", text));
        return game_.Type(text);
    }
    if (roll < 0.92) {
        const double seconds = Chance(0.85) ? Uniform(0.1, 8) : Uniform(20, 150);
        Note(fmt::format("wait {:.1f}", seconds));
        return game_.Wait(seconds);
    }
    if (roll < 0.96) return StepAway();
    if (roll < 0.985) return Relaunch();
    ProveADayCanStart();
}

void Monkey::TapControl() {
    std::vector<std::pair<ui::Control*, Vec2>> reachable;
    for (ui::Control* control : ui::ShownControls(game_.scene())) {
        if (auto point = ui::ReachablePoint(control->object())) reachable.emplace_back(control, *point);
    }
    if (reachable.empty()) return TapAnywhere();
    // They come from the back to the front. The front ones, those of the open panel, weigh more, and so do the
    // controls that move items, where most can go wrong, so that the monkey gets deep into a screen before it
    // wanders off.
    std::vector<double> weights;
    double total = 0;
    for (std::size_t i = 0; i < reachable.size(); ++i) {
        const std::string name = NameOf(*reachable[i].first);
        // The last third counts as the front: of nine controls, those at 6, 7 and 8 weigh 3. Each
        // matching word then multiplies by 4, so a front control named with both "Inventory" and
        // "Item" weighs 48.
        double weight = 3 * i >= 2 * reachable.size() ? 3 : 1;
        for (std::string_view part : kItemWords) {
            if (Contains(name, part)) weight *= 4;
        }
        // Running totals are stored, not single weights. Weights of 1, 1 and 3 become 1, 2 and 5,
        // and a pick of 2.5 finds the third.
        weights.push_back(total += weight);
    }
    const double pick = Uniform(0, total);
    // The limit covers a pick that rounds up to the total, for which upper_bound returns the end.
    const std::size_t chosen = std::min<std::size_t>(
        reachable.size() - 1, std::upper_bound(weights.begin(), weights.end(), pick) - weights.begin());
    const auto& [control, point] = reachable[chosen];
    lastAction_ = NameOf(*control);
    Note(fmt::format("tap {} ({})", lastAction_, control->object().name));
    game_.TapAt(point);
}

// Climbs from the topmost object to its parents, since a tap may hit a label or picture inside the
// control. Controls without an action name are passed over, and with none left the result is
// empty.
std::string Monkey::ActionAt(Vec2 pixel) {
    for (const Object* hit = ui::TopmostAt(game_.scene(), pixel); hit; hit = hit->parent()) {
        if (const auto* control = hit->Get<ui::Control>(); control && !control->action.name.empty()) {
            return control->action.name;
        }
    }
    return "";
}

void Monkey::TapAnywhere() {
    const Vec2 size(game_.screen.width, game_.screen.height);
    const Vec2 point(Uniform(0, size.x), Uniform(0, size.y));
    // Read before the tap, which may change what lies at that point.
    lastAction_ = ActionAt(point);
    Note(fmt::format("tap {:.0f} {:.0f} ({})", point.x, point.y, lastAction_));
    game_.TapAt(point);
}

void Monkey::Drag() {
    const Vec2 size(game_.screen.width, game_.screen.height);
    std::vector<Vec2> points;
    for (ui::Control* control : ui::ShownControls(game_.scene())) {
        if (auto point = ui::ReachablePoint(control->object())) points.push_back(*point);
    }
    const auto pick = [&] {
        if (points.empty() || Chance(0.4)) return Vec2(Uniform(0, size.x), Uniform(0, size.y));
        // Uniform stays below 1, so the index stays below the size: 0.99 of five points gives 4.
        return points[static_cast<std::size_t>(Uniform(0, 1) * points.size())];
    };
    const Vec2 from = pick();
    const Vec2 to = pick();
    // A drag that barely moves is a tap.
    lastAction_ = ActionAt(from);
    Note(fmt::format("drag {:.0f} {:.0f} {:.0f} {:.0f} ({})", from.x, from.y, to.x, to.y, lastAction_));
    game_.DragBetween(from, to);
}

void Monkey::StepAway() {
    const double away = Chance(0.8) ? Uniform(1, 300) : Uniform(3600, 3 * 86400);
    Note(fmt::format("step away for {:.0f} s", away));
    // One frame is played in the paused state, then the clock jumps without frames, so the game
    // meets the whole gap at once when it resumes.
    game_.application().SetPaused(true);
    game_.Step();
    game_.clock.Advance(away);
    // Booked as absence, or a gap of up to three days would use up the run.
    away_ += away;
    if (game_.running()) game_.application().SetPaused(false);
    game_.Wait(0.5);
}

void Monkey::Relaunch() {
    ++restarts_;
    const double roll = Uniform(0, 1);
    if (roll < 0.15) {
        // The back key leaves at once.
        Note("back");
        game_.Press(InputKey::Back);
        // Start throws while a game is running, so one that outlived the back key is closed first.
        if (game_.running()) game_.Quit();
        game_.Start();
    } else {
        // Of all relaunches 35% come back at once, 40% after a minute to a day, and 10% find the
        // clock set back by a minute to two hours.
        const double away = roll < 0.5 ? 0 : roll < 0.9 ? Uniform(60, 86400) : -Uniform(60, 7200);
        Note(fmt::format("restart {:.0f}", away));
        game_.Restart(away);
        // A negative gap is booked as well, or the clock set back would lengthen the run.
        away_ += away;
    }
    // The same player comes back: nothing of what was saved may have changed.
    stockTakenFrom_ = &gm();
    if (Chance(0.3)) ProveADayCanStart();
}

// Makes at most one tap: on the tutorial's focus, else on the best control of the road, else on a
// way back. False means that nothing was tapped and lastAction_ is unchanged.
bool Monkey::TapTowardsADay() {
    std::vector<std::pair<ui::Control*, Vec2>> reachable;
    for (ui::Control* control : ui::ShownControls(game_.scene())) {
        // A tap on a disabled control would waste one of the limited tries.
        if (!control->interactable) continue;
        if (auto point = ui::ReachablePoint(control->object())) reachable.emplace_back(control, *point);
    }
    const auto tap = [&](ui::Control& control, Vec2 point) {
        lastAction_ = NameOf(control);
        Note(fmt::format("on the way to a day: tap {} ({})", lastAction_, control.object().name));
        game_.TapAt(point);
        return true;
    };
    // The tutorial leaves one control within reach, and leads to a day itself.
    if (ui::Widget* focus = gm().tutorial->focus()) {
        if (auto point = ui::ReachablePoint(focus->object())) {
            for (auto& [control, at] : reachable) {
                if (&control->object() == &focus->object()) return tap(*control, at);
            }
        }
    }
    // The names form the outer loop, so rank in the list decides and not the place on the screen.
    for (std::string_view wanted : kRoadToADay) {
        // The tutorial's battle cannot be left.
        if (wanted == "LeaveBattle" && gm().tutorial->EgitimAktifMi()) continue;
        for (auto& [control, point] : reachable) {
            if (control->action.name == wanted || control->object().name == wanted) return tap(*control, point);
        }
    }
    for (std::string_view back : kWayBack) {
        // Searched from the front, so the panel on top is closed before those behind it.
        for (auto it = reachable.rbegin(); it != reachable.rend(); ++it) {
            if (Contains(it->first->action.name, back) || Contains(it->first->object().name, back)) {
                return tap(*it->first, it->second);
            }
        }
    }
    return false;
}

void Monkey::ProveADayCanStart() {
    Note("prove that a day can start");
    for (int taps = 0; taps < kTapsToADay; ++taps) {
        // A tap may have made the game quit, which is no failure here.
        if (!game_.running()) game_.Start();
        const BattleState& battle = *gm().battle;
        // The wait grows by 10 s with each try and stays at 120 s from the twelfth on. The battle
        // is fetched again after it, since the scene may have changed meanwhile.
        if (battle.running()) {
            // A day under way: let it be decided, faster with each try.
            game_.Wait(std::min(10.0 * (taps + 1), 120.0));
            if (gm().battle->running()) TapTowardsADay();
        } else if (!TapTowardsADay()) {
            game_.Wait(1);
        }
        game_.Wait(0.5);
        // Run after each tap, so that a change of items is judged by the action that caused it.
        Check();
        // The tap alone proves nothing: the battle must really have begun half a second later.
        if (lastAction_ == "StartNextDay" && gm().battle->inBattle) {
            ++daysProved_;
            return;
        }
    }
    // The names within reach go into the error, to show where the way ended.
    std::string shown;
    for (ui::Control* control : ui::ShownControls(game_.scene())) {
        if (ui::ReachablePoint(control->object())) shown += " " + NameOf(*control);
    }
    throw DriverError("no day could be begun within {} taps; within reach:{}", kTapsToADay, shown);
}

void Monkey::Check() {
    if (!game_.running()) return;
    if (game_.scene().name() != kGameScene) {
        // A sign-in or a sign-out is under way: another player's items may come.
        stockTakenFrom_ = nullptr;
        return;
    }
    CheckNumbers();
    CheckItems();
}

void Monkey::CheckNumbers() {
    const Preferences& preferences = game_.preferences();
    for (const KeyInfo& info : KeyTable()) {
        const PreferenceValue* stored = preferences.Find(info.store, info.name);
        // A key that was never stored has nothing to check, and values that are neither int nor
        // float are skipped below.
        if (!stored) continue;
        double value = 0;
        if (const int* number = std::get_if<int>(stored))
            value = *number;
        else if (const float* real = std::get_if<float>(stored))
            value = *real;
        else
            continue;
        // Comparisons with NaN are false, so the range test alone would let it pass. Both ends of
        // the range are allowed.
        if (!std::isfinite(value) || value < info.range.lowest || value > info.range.highest) {
            throw DriverError("{} holds {}, outside {} to {}", info.name, value, info.range.lowest, info.range.highest);
        }
    }
    GameManager& game = gm();
    const BattleState& battle = *game.battle;
    // Read from the live battle objects instead of the preferences, and held only to being finite
    // and not below zero.
    const std::pair<const char*, double> purses[] = {{"the mana", game.mana->mana},
                                                     {"the courage points", game.courage->points()},
                                                     {"the day's gold", battle.kazanilanToplamAltin},
                                                     {"the day's workers", battle.kazanilanToplamIsci}};
    for (const auto& [name, value] : purses) {
        if (!std::isfinite(value) || value < 0) throw DriverError("{} fell to {}", name, value);
    }
}

// Counts by id over the inventory and the heroes' slots together, so moving an item between them
// changes nothing. A negative id marks an empty slot.
void Monkey::TakeStock() {
    items_.clear();
    const Saves saves = game_.saves();
    for (int slot = 0; slot < keys::Inventory.count; ++slot) {
        if (const int id = saves.Get(keys::Inventory[slot]); id >= 0) ++items_[id];
    }
    for (int slot = 0; slot < keys::HeroItem.count; ++slot) {
        if (const int id = saves.Get(keys::HeroItem[slot]); id >= 0) ++items_[id];
    }
    stockTakenFrom_ = &gm();
}

void Monkey::CheckItems() {
    // Copied, because TakeStock overwrites items_ with the new count.
    const Items before = items_;
    const bool sameGame = stockTakenFrom_ == &gm();
    TakeStock();
    // The new count stays as the baseline even when there is nothing to compare it with.
    if (!sameGame) return;

    int chestsLost = 0, itemsLost = 0, itemsGained = 0;
    std::string lost;
    for (const auto& [id, count] : before) {
        const auto now = items_.find(id);
        // An id that has vanished from the new count is missing in full.
        const int missing = count - (now == items_.end() ? 0 : now->second);
        if (missing <= 0) continue;
        (id >= kFirstChest ? chestsLost : itemsLost) += missing;
        lost += fmt::format(" {}x{}", missing, id);
    }
    for (const auto& [id, count] : items_) {
        const auto earlier = before.find(id);
        const int added = count - (earlier == before.end() ? 0 : earlier->second);
        // Added chests are not counted, so they may appear freely.
        if (added > 0 && id < kFirstChest) itemsGained += added;
    }
    const int disenchanted = lastAction_ == "DisenchantItem" ? 1 : 0;
    // One disenchanting explains one lost piece, and a lost chest must be matched by a gained
    // piece. Opening chest 192 for piece 40 gives one of each and passes; a chest that vanishes
    // alone throws.
    if (itemsLost > disenchanted || chestsLost > itemsGained) {
        throw DriverError("items went missing:{} (after {})", lost, lastAction_.empty() ? "no tap" : lastAction_);
    }
    // The other direction: one lost chest explains one new piece, so two new pieces throw unless
    // the last action was an offer's grant.
    if (itemsGained > chestsLost && !IsOfferGrant(lastAction_)) {
        throw DriverError("{} items came from nowhere (after {})", itemsGained - chestsLost,
                          lastAction_.empty() ? "no tap" : lastAction_);
    }
}

}  // namespace hm
