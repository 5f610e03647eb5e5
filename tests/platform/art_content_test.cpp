/*
 * Builds the game's models, controllers and clips and compares them with a table of what the game
 * needs. One test loads everything and checks that it is well formed; the other goes through Roles
 * and looks up each character's triggers, events and sockets. Faults found by the libraries arrive
 * through the log, which the fixture turns into test failures, so many lookups here are made
 * without using their result.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "platform/animation/animation_clip.h"
#include "platform/animation/animation_library.h"
#include "platform/content/asset_files.h"
#include "platform/core/log.h"
#include "platform/model/model_library.h"

namespace hm {
namespace {

/// A trigger that the game sets, and the events that it then waits for.
struct Cue {
    std::string trigger;
    // A multiset, because the number of times an event fires matters while the order does not.
    std::multiset<std::string> events;
};
using Cues = std::vector<Cue>;

/// What the game asks of the models `prefix` + number: the cues of each animator, and the sockets.
struct Role {
    std::string prefix;
    // When this is empty, the prefix by itself is the model's id, as for "goblin".
    std::vector<int> numbers;
    // One entry for each controller of the model, in the same order.
    std::vector<Cues> layers;
    std::vector<std::string> sockets;
};

std::vector<int> UpTo(int last) {
    std::vector<int> numbers;
    for (int number = 1; number <= last; ++number) numbers.push_back(number);
    return numbers;
}

// Adds the cues that soldiers share to their own attacks. These have no events, so a clip that
// fires one during a run or a death fails.
Cues Soldier(Cues cues) {
    cues.insert(cues.end(), {{"FightIdle"}, {"Idle"}, {"Showcase"}, {"Run"}, {"Die_1"}, {"Die_2"}});
    return cues;
}

// Attacks(2, {blow}) asks for Attack_1 and Attack_2, each firing one blow, plus the shared cues.
Cues Attacks(int count, const std::multiset<std::string>& events) {
    Cues cues;
    for (const int number : UpTo(count)) cues.push_back({"Attack_" + std::to_string(number), events});
    return Soldier(cues);
}

std::vector<Role> Roles() {
    const std::string blow = "MeleeAttackEvent", shot = "RangedAttackEvent", spell = "MageAttackEvent";
    const std::string special = "SpecialAttackEvent";
    const Cues melee = Attacks(2, {blow}), mage = Attacks(3, {spell});
    const Cues thrower = Soldier({{"Throw", {shot}}}), archer = Soldier({{"Bow", {shot}}});
    // Mounted units have two layers, and only the second may strike: the "attack" of the first has
    // to stay free of events, or a blow would come twice.
    const std::vector<Cues> mounted = {
        {{"FightIdle"}, {"Run"}, {"Die_1"}, {"Die_2"}, {"idle"}, {"run"}, {"attack"}, {"death"}},
        {{"Horseman_idle"}, {"Horseman_gallope"}, {"Horseman_Death"}, {"Attack_1", {blow}}, {"Attack_2", {blow}}}};
    const std::vector<std::string> bar = {"overhead"}, shooter = {"overhead", "muzzle"};

    std::vector<Role> roles = {
        {"swordsman_", UpTo(10), {melee}, bar},
        {"spearman_", UpTo(7), {melee}, bar},
        {"javelinman_", UpTo(5), {thrower}, shooter},
        {"cavalry_", UpTo(4), mounted, bar},
        {"cavalry_skin_", UpTo(3), mounted, bar},
        {"archer_", UpTo(4), {archer}, shooter},
        {"wizard_", UpTo(4), {mage}, shooter},
        {"melee_hero_", {3, 4, 5}, {melee}, bar},
        {"melee_hero_", {1, 2, 6}, {Attacks(2, {blow, special})}, bar},
        {"ranged_hero_", {2, 5}, {archer}, shooter},
        {"ranged_hero_", {1, 3, 4}, {mage}, shooter},
        {"ranged_hero_", {6}, {Attacks(3, {spell, special})}, shooter},
        {"minion", {}, {melee}, bar},
        {"villager_", UpTo(6), {{{"Walk"}, {"Idle"}, {"Work"}}}},
        {"goblin", {}, {Cues{{"Collect"}}}},
    };
    // Within each faction the five groups cover the numbers 1 to 13 once each, so the ids run from
    // enemy_1_1 to enemy_4_13.
    for (const int faction : UpTo(4)) {
        const std::string prefix = fmt::format("enemy_{}_", faction);
        roles.insert(roles.end(), {{prefix, {1, 2, 4, 6, 9, 11, 13}, {melee}, bar},
                                   {prefix, {3, 10}, {thrower}, shooter},
                                   {prefix, {5}, {Attacks(2, {shot})}, shooter},
                                   {prefix, {8}, {Attacks(2, {spell})}, shooter},
                                   {prefix, {7, 12}, mounted, bar}});
    }
    return roles;
}

/// The game's real models and animations. Any logged error fails the test.
class ArtContentTest : public testing::Test {
protected:
    void ExpectCues(const std::string& controllerId, const Cues& cues) {
        const AnimatorController* controller = animations.FindController(controllerId);
        ASSERT_TRUE(controller);
        for (const Cue& cue : cues) {
            const AnimatorController::State* state = controller->StateFor(cue.trigger);
            ASSERT_TRUE(state) << cue.trigger;
            std::multiset<std::string> events;
            for (const AnimationClip::Event& event : state->clip->events) events.insert(event.name);
            // The events must match exactly; a surplus event fails just like an absent one.
            EXPECT_EQ(events, cue.events) << cue.trigger;
            // The shortened ending matches both "death" and "Horseman_Death". States for other
            // triggers must not be final, or the character could not leave them.
            const bool dies = cue.trigger.starts_with("Die") || cue.trigger.ends_with("eath");
            EXPECT_EQ(state->isFinal, dies) << cue.trigger;
            if (!events.empty()) {
                // A clip that fires events must follow the attack speed, with the float named once
                // and not repeated.
                EXPECT_EQ(std::ranges::count(state->speedFloats, "AttackSpeed"), 1) << cue.trigger;
            }
        }
    }

    void ExpectRole(const std::string& id, const Role& role) {
        SCOPED_TRACE(id);
        const auto model = models.Find(id);
        ASSERT_TRUE(model);
        // The counts must agree before the loop, which uses one index for both lists.
        ASSERT_EQ(model->controllers.size(), role.layers.size());
        for (std::size_t i = 0; i < role.layers.size(); ++i) ExpectCues(model->controllers[i], role.layers[i]);
        for (const std::string& socket : role.sockets) EXPECT_TRUE(model->FindSocket(socket)) << socket;
    }

    // Declared ahead of the libraries, so it already listens while they are built and still does
    // while they are destroyed.
    Log::Capture capture{[](Log::Level level, std::string_view text) {
        if (level == Log::Level::Error) ADD_FAILURE() << text;
    }};
    AssetFiles assets{{"assets"}};
    ModelLibrary models{assets};
    AnimationLibrary animations{assets};
};

TEST_F(ArtContentTest, EverythingBuildsAndEveryReferenceResolves) {
    // Gathers the bones of all models first. A clip is not tied to one model, so its channel
    // passes if at least one model has the bone.
    std::set<std::string> bones;
    for (const std::string& id : models.Ids()) {
        const auto model = models.Find(id);
        // A model that cannot be built comes back null, and the logged error has already failed
        // the test.
        if (!model) continue;
        EXPECT_GT(model->mesh.triangleCount(), 0) << id;
        // A NaN or an infinity in either number makes the sum non-finite, so one test covers both.
        const auto sound = [](const Vertex& vertex) { return std::isfinite(vertex.position.x + vertex.normal.x); };
        EXPECT_TRUE(std::ranges::all_of(model->mesh.vertices, sound)) << id;
        // The lookup is made for the errors it may log, and the result is not needed.
        for (const std::string& controller : model->controllers) animations.FindController(controller);
        for (const Bone& bone : model->bones) bones.insert(bone.name);
    }
    for (const std::string& id : animations.ControllerIds()) animations.FindController(id);
    for (const std::string& id : animations.ClipIds()) {
        const AnimationClip* clip = animations.FindClip(id);
        if (!clip) continue;
        for (const AnimationChannel& channel : clip->channels) {
            EXPECT_TRUE(bones.contains(channel.bone)) << id << " moves " << channel.bone << ", which no model has";
        }
    }
}

TEST_F(ArtContentTest, EveryCharacterHasTheTriggersEventsAndSocketsOfItsRole) {
    for (const Role& role : Roles()) {
        if (role.numbers.empty()) ExpectRole(role.prefix, role);
        for (const int number : role.numbers) ExpectRole(role.prefix + std::to_string(number), role);
    }
}

}  // namespace
}  // namespace hm
