/*
 * Checks effects in two ways: by searching the sources for effect names and looking each one up in
 * the library, and by firing missiles of every element at an idle enemy.
 */
#include <filesystem>
#include <regex>

#include "battle/battlefield_fixture.h"
#include "battle/projectiles/friend_projectiles.h"
#include "platform/content/asset_files.h"
#include "platform/particles/effect.h"
#include "platform/particles/particle_system.h"
#include "platform/storage/files.h"

namespace hm {
namespace {

using EffectContentTest = BattlefieldFixture;

// Many effects show only on a lucky roll, which no playthrough can be trusted to meet.
TEST_F(EffectContentTest, EveryEffectThatTheCodeNamesExists) {
    const EffectLibrary& effects = SharedAssets().Get<EffectLibrary>();
    // Group 1 is the call and group 2 the first quoted id after it. Barring quotes and semicolons
    // in between keeps a match within one statement, though it may span lines.
    const std::regex call(R"re((SpawnEffect|AttachEffect|Add<ParticleSystem>)\([^";]*"([a-z]\w+)")re");
    int calls = 0;
    for (const auto& file : std::filesystem::recursive_directory_iterator("src")) {
        if (file.path().extension() != ".cpp") continue;
        const std::string code = ReadWholeFile(file.path()).value();
        // A cheap way past the slow regex: whatever it matches contains one of these two texts.
        if (code.find("ParticleSystem") == std::string::npos && code.find("Effect(") == std::string::npos) continue;
        for (std::sregex_iterator match(code.begin(), code.end(), call), end; match != end; ++match, ++calls) {
            const Effect* effect = effects.Find(match->str(2));
            ASSERT_TRUE(effect) << file.path() << " names " << match->str(2);
            if (match->str(1) == "SpawnEffect") {
                EXPECT_FALSE(effect->looping) << match->str(2) << " would never end";
            }
        }
    }
    // Guards against a pattern or a working folder that finds nothing, which would let the loop
    // pass without a single check.
    EXPECT_GT(calls, 0);
}

// The ids of missiles are put together from their element; a missing one logs an error, which fails the test.
TEST_F(EffectContentTest, MissilesOfEveryElementFlyHitAndLeaveNothingBehind) {
    StartBattleWithBareWall();
    const auto enemy = Dummy(kField);
    const auto& running = game.scene().System<ParticleSystems>().running();
    game.Wait(3);
    // Effects that belong to the scene are running already, so the end is compared with this count
    // and not with zero.
    const std::size_t ambient = running.size();

    const Vec3 origin = kField + Vec3(-15, 5, 0);
    for (int element = 0; element < 8; ++element) {
        FriendOkManager::ShootArrow(gm(), element, origin, *enemy, {1});
        MageBoltManager::Cast(gm(), Bolt::Of(element), origin, *enemy, {1}, false);
    }
    MageBoltManager::Cast(gm(), Bolt::Special(), origin, *enemy, {1}, false);
    FriendOkManager::ShootBallistaBolt(gm(), origin, *enemy, 1);
    FriendJavelinManager::Throw(gm(), origin, *enemy, {1});
    game.Wait(3);

    // Each missile takes 1 hit point: 8 elements times 2 missiles, and the 3 special ones, make
    // 19.
    EXPECT_FLOAT_EQ(enemy->AzamiCan - enemy->Can, 19);
    EXPECT_EQ(running.size(), ambient);
}

}  // namespace
}  // namespace hm
