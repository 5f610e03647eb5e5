/*
 * Plays the game through its screen as a simple player would and records how each day went.
 * PlayDay brings up the battle view, starts the day, fights until a result panel shows, reads the
 * result, leaves it and then spends what was earned. Taps go through TryTap, which turns a button
 * that cannot be reached into false, so optional steps are skipped while steps the day depends on
 * throw a DriverError. Progress is judged by the saves rather than by the taps.
 */
#include "balance/scripted_player.h"

#include <array>
#include <charconv>
#include <climits>
#include <tuple>

#include "battle/units/unit.h"
#include "heroes/hero_roster.h"
#include "talents/talent_table.h"

namespace hm {
namespace {

constexpr double kLongestDay = 900;
constexpr double kThinkingSeconds = 0.5;
constexpr int kCourageForATroop = 10;

struct Troop {
    const char* name;
    const char* spawn;
};

// The order matters: the fight picks from the first four by index, and those have a spawn action.
// The last two have none and serve for upgrades alone.
constexpr std::array<Troop, 6> kTroops{{
    {"Swordsman", "SpawnSwordsman"},
    {"Spearman", "SpawnSpearman"},
    {"Javelinman", "SpawnJavelinman"},
    {"Cavalry", "SpawnCavalry"},
    {"Archer", nullptr},
    {"Wizard", nullptr},
}};

/// The skills whose button alone casts them.
constexpr std::array<const char*, 6> kInstantSkills{"btnBallista",  "btnMeleeHeroSkill", "btnFireball",
                                                    "btnFrostball", "btnArcherBuff",     "btnHeal"};

/// The first whole number in a text such as "1 250 / 3 000", with its group separators.
int FirstNumber(std::string_view text, std::size_t* end = nullptr) {
    std::size_t at = text.find_first_of("0123456789");
    long long value = 0;
    bool any = false;
    while (at < text.size()) {
        const char c = text[at];
        if (c >= '0' && c <= '9') {
            // The sum is made in a wider type and cut to INT_MAX at each digit, so a very long
            // number cannot overflow.
            value = std::min<long long>(value * 10 + (c - '0'), INT_MAX);
            any = true;
        } else if (c != ',' && c != '.' && c != ' ') {
            // A space continues the number only when a digit follows. In "1 250 / 3 000" the first
            // space is skipped, and the one before the slash ends the number at 1250.
            break;
        } else if (c == ' ' && (at + 1 >= text.size() || text[at + 1] < '0' || text[at + 1] > '9')) {
            break;
        }
        ++at;
    }
    // The caller can go on reading from here for a second number.
    if (end) *end = at;
    return any ? static_cast<int>(value) : -1;
}

}  // namespace

bool ScriptedPlayer::TryTap(const Action& action) {
    Vec2 point;
    try {
        point = game_.PointOn(action);
    } catch (const DriverError&) {
        return false;
    }
    // The tap lies outside the try block, so an error raised by the tap itself still reaches the
    // caller.
    game_.TapAt(point);
    return true;
}

// Gives -1 both when the label is absent and when it holds no digits, so callers test for a value
// above zero.
int ScriptedPlayer::Number(std::string_view label) {
    const Object* object = game_.TryFind(label);
    if (!object) return -1;
    return FirstNumber(game_.Text(label));
}

bool ScriptedPlayer::AwaitShown(std::string_view name) {
    if (!game_.WaitUntil([&] { return game_.IsShown(name); }, 3)) return false;
    // Panels slide in: tap once they rest.
    game_.Wait(0.5);
    return true;
}

std::pair<int, int> ScriptedPlayer::Gate() {
    std::size_t end = 0;
    const std::string gate = game_.Text("txtKapiCani");
    const int left = FirstNumber(gate, &end);
    // The search goes on where the first number ended: "1 250 / 3 000" gives 1250 and 3000.
    return {left, FirstNumber(std::string_view(gate).substr(end))};
}

void ScriptedPlayer::EnterBattleMode() {
    if (game_.IsShown("btnStartNextDay")) return;
    if (TryTap("KapaHerhangiBirPanel")) game_.Wait(1);
    // The second action is tried only if the first button cannot be tapped.
    if (!TryTap("btnBattleMode")) TryTap("SwitchToBattleMode");
    if (!game_.WaitUntil([this] { return game_.IsShown("btnStartNextDay"); }, 5)) {
        throw DriverError("the day's start button does not come into view");
    }
    game_.Wait(1);
}

DayRecord ScriptedPlayer::PlayDay() {
    DayRecord record;
    record.day = game_.saves().Get(keys::dayNo);
    EnterBattleMode();
    if (!TryTap("StartNextDay")) throw DriverError("the day cannot be started");
    game_.Wait(kThinkingSeconds);
    // A full inventory asks first; the player goes on to battle.
    if (game_.IsShown("pnlInventoryDoluUyari") && !TryTap("StartNextDay")) {
        throw DriverError("the day cannot be started past the full inventory");
    }
    FightToTheEnd(record);

    // The result must be read before LeaveTheResult, which takes the player away from these
    // panels.
    record.won = game_.IsShown("pnlVictory");
    std::tie(record.gateLeft, record.gateMax) = Gate();
    // The stars come one after another.
    game_.Wait(2);
    // Counts down, so the first star found shown is the highest one earned. A lost day skips the
    // loop.
    for (int star = 3; star >= 1 && record.won; --star) {
        if (game_.IsShown(fmt::format("animatorYildiz_{}", star))) {
            record.stars = star;
            break;
        }
    }
    LeaveTheResult();

    if (spending_ == Spending::Sensible) {
        SpendTalentPoints();
        SpendGold();
        UnlockHeroes();
    }
    const Saves saves = game_.saves();
    // Read after the spending, so gold and gems are what is left over and the levels include
    // today's upgrades.
    record.gold = saves.Get(keys::toplamAltin);
    record.gems = saves.Get(keys::toplamGem);
    record.level = saves.Get(keys::level);
    record.wall = saves.Get(keys::wallSeviyeIndeksi);
    for (const Key<int> key : {keys::swordsmanLevel, keys::spearmanLevel, keys::javelinmanLevel, keys::cavalryLevel,
                               keys::archerLevel, keys::wizardLevel}) {
        record.troopLevelSum += saves.Get(key);
    }
    for (int hero = 0; hero < kHeroCount; ++hero) record.heroes += saves.Get(HeroLevelKey(hero)) > 0;
    return record;
}

void ScriptedPlayer::LeaveTheResult() {
    if (!TryTap("DonKoye")) throw DriverError("there is no way back from the battle's end");
    game_.Wait(2);
    // What the return may bring up: an offer, which this player leaves (it tunes the game without free gifts), or the
    // rate prompt.
    for (const char* close : {"KapaSpecialOffersPanel", "CloseRatePopup"}) {
        if (TryTap(close)) game_.Wait(1);
    }
}

bool ScriptedPlayer::HuntFirstMonster() {
    EnterBattleMode();
    if (!TryTap("OpenMonstersPanel")) return false;
    game_.Wait(0.5);
    if (!TryTap(Action("OpenMonsterDetails", 0))) return false;
    game_.Wait(0.5);
    // The monster's saved level tells whether the hunt was won: it must be higher afterwards.
    const int before = game_.saves().Get(keys::MonsterLevel[0]);
    if (!TryTap("StartMonsterHunt")) throw DriverError("the hunt cannot be started");
    // FightToTheEnd needs a record to write to; this one is dropped, so hunts do not count among
    // the days.
    DayRecord record;
    FightToTheEnd(record);
    game_.Wait(2);
    LeaveTheResult();
    return game_.saves().Get(keys::MonsterLevel[0]) > before;
}

void ScriptedPlayer::FightToTheEnd(DayRecord& record) {
    const auto ended = [this] { return game_.IsShown("pnlVictory") || game_.IsShown("pnlDefeat"); };
    if (fast_) TryTap("SetGameSpeed_x1_5");
    // Time is counted in waits of half a second, and the limit keeps a battle that cannot end from
    // running for ever.
    for (double elapsed = 0; !ended(); elapsed += kThinkingSeconds) {
        if (elapsed > kLongestDay) throw DriverError("day {} has not ended after {} s", record.day, kLongestDay);
        if (Number("txtCouragePointSolUst") >= kCourageForATroop) {
            // Each kind in turn, so that every enemy meets the troop that beats it now and then.
            for (std::size_t tries = 0; tries < 4; ++tries) {
                // The counter is a member, so the turn carries over to later rounds and battles.
                // It also moves on when a spawn fails: at 5 it gives index 1, the Spearman, and
                // then the Javelinman.
                const Troop& troop = kTroops[nextTroop_++ % 4];
                if (TryTap(troop.spawn)) break;
            }
        }
        // A skill that is not ready simply gives false here, so no check is needed first.
        for (const char* skill : kInstantSkills) TryTap(skill);
        const auto [left, most] = Gate();
        // Compares in whole numbers whether less than 35 percent is left: 340 of 1000 gives 34000
        // < 35000 and taps, while 350 does not. The first test also rules out an unreadable
        // maximum of -1.
        if (most > 0 && left * 100 < most * 35) TryTap("KullanCanIksiri");
        game_.Wait(kThinkingSeconds);
        record.seconds += kThinkingSeconds;
    }
}

void ScriptedPlayer::SpendTalentPoints() {
    if (game_.saves().Get(keys::talentPoint) <= 0 || !TryTap("btnTalents")) return;
    game_.Wait(0.5);
    // The trees in turn, each from its root: the first talents of every tree help most.
    bool bought = true;
    // After a purchase the search starts again from the first talent, as the new level may have
    // opened another. A full pass without a purchase ends the loop even if points remain.
    while (bought && game_.saves().Get(keys::talentPoint) > 0) {
        bought = false;
        for (const Talent& talent : AllTalents()) {
            const int before = game_.saves().Get(talent.level);
            if (before >= talent.cap()) continue;
            if (talent.needs() && game_.saves().Get(talent.needs()->level) < talent.needs()->cap()) continue;
            if (!TryTap(fmt::format("Open{}TalentAciklama", talent.popupStem))) continue;
            TryTap(fmt::format("Upgrade{}", talent.upgradeStem));
            // The saved level decides whether the purchase worked; if not, the search moves on to
            // the next talent.
            if (game_.saves().Get(talent.level) > before) {
                bought = true;
                break;
            }
        }
    }
    TryTap("btnCloseTalents");
    game_.Wait(0.5);
}

int ScriptedPlayer::CheapestTroop() {
    int cheapest = -1;
    int lowest = INT_MAX;
    for (std::size_t troop = 0; troop < kTroops.size(); ++troop) {
        const int cost = Number(fmt::format("txt{}UpgradeCost", kTroops[troop].name));
        // Leaves out labels that are missing or show no price. On equal costs the earlier troop
        // wins, and -1 is returned when none has a price.
        if (cost > 0 && cost < lowest) {
            lowest = cost;
            cheapest = static_cast<int>(troop);
        }
    }
    return cheapest;
}

void ScriptedPlayer::SpendGold() {
    // Half of the purse goes to the wall, which holds the gate and brings the engines of war.
    const int purse = game_.saves().Get(keys::toplamAltin);
    if (TryTap("btnNormalMode")) game_.Wait(1.5);
    if (TryTap("btnCastle") && AwaitShown("CastlePanel")) {
        for (int round = 0; round < 50; ++round) {
            const int cost = Number("txtWallUpgradeCost");
            const int gold = game_.saves().Get(keys::toplamAltin);
            // Stops before the gold falls below half of what it was at the start. From 1000, a
            // wall at 300 leaves 700 and is bought; a second at 300 would leave 400 and is not.
            if (cost <= 0 || gold - cost < purse / 2 || !TryTap("UpgradeWall")) break;
        }
        TryTap("btnCloseCastle");
        game_.Wait(1);
    }
    // The rest to the cheapest troops.
    EnterBattleMode();
    if (!TryTap("SwitchToTroops") || !AwaitShown("TroopsPanel")) return;
    for (int round = 0; round < 200; ++round) {
        // Asked again in each round, since an upgrade may change which troop is cheapest.
        const int troop = CheapestTroop();
        if (troop < 0) break;
        const int gold = game_.saves().Get(keys::toplamAltin);
        const int cost = Number(fmt::format("txt{}UpgradeCost", kTroops[static_cast<std::size_t>(troop)].name));
        if (cost > gold || !TryTap(fmt::format("Upgrade{}", kTroops[static_cast<std::size_t>(troop)].name))) break;
        // Unchanged gold means that nothing was bought, and further rounds would repeat the same
        // tap in vain.
        if (game_.saves().Get(keys::toplamAltin) == gold) break;
    }
    TryTap("KapaHerhangiBirPanel");
    game_.Wait(1);
}

void ScriptedPlayer::UnlockHeroes() {
    int hero = 0;
    while (hero < kHeroCount && game_.saves().Get(HeroLevelKey(hero)) > 0) ++hero;
    // The first test must come first, as it keeps the index into kHeroes in range when no hero is
    // locked.
    if (hero == kHeroCount || game_.saves().Get(keys::toplamGem) < kHeroes[hero].unlockCost) return;
    if (TryTap("btnNormalMode")) game_.Wait(1.5);
    if (!TryTap("btnInventory") || !AwaitShown("pnlHeroesHall")) return;
    TryTap(fmt::format("btnHero_{}", hero));
    if (TryTap("btnUnlockHero")) {
        game_.Wait(0.3);
        // Both kinds are numbered from 1 in the action names, so the first ranged hero, at index
        // kMeleeHeroCount, becomes Ranged 1.
        TryTap(fmt::format("Unlock{}Hero_{}", IsMeleeHero(hero) ? "Melee" : "Ranged",
                           IsMeleeHero(hero) ? hero + 1 : hero - kMeleeHeroCount + 1));
    }
    game_.Wait(0.3);
    TryTap("btnCloseHeroesHall");
    game_.Wait(1);
}

}  // namespace hm
