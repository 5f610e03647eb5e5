/*
 * Builds the world into an engine scene and checks the data it rests on: that model views and
 * effects resolve, that numbered model series have no gaps, and that distances and paths suit the
 * fighting. The fixture fills the scene in its constructor, so each test body starts with the
 * scenery in place.
 */
#include "presentation/world.h"

#include <fmt/core.h>

#include "platform/engine_fixture.h"
#include "platform/model/model_library.h"
#include "platform/model/model_view.h"
#include "platform/navigation/nav_agent.h"
#include "platform/particles/particle_system.h"

namespace hm {
namespace {

class WorldTest : public EngineFixture {
protected:
    WorldTest() { BuildWorld(scene()); }

    const WorldLayout& layout = assets.Get<WorldLayout>();
    ModelLibrary& models = assets.Get<ModelLibrary>();
};

TEST_F(WorldTest, TheSceneryNamesOnlyModelsAndEffectsThatExist) {
    for (const ModelView* view : scene().System<ModelViews>().all()) EXPECT_TRUE(view->model()) << view->modelId();
    for (const ParticleSystem* effect : scene().System<ParticleSystems>().running()) {
        EXPECT_TRUE(effect->IsAlive()) << effect->effectId();
    }
}

TEST_F(WorldTest, EveryTierAndDecorationHasItsModel) {
    const std::pair<const char*, int> series[] = {
        {"wall_{}", 5},         {"wall_{}_gate", 5},        {"wall_0_decor_{}", 2},     {"wall_1_decor_{}", 7},
        {"wall_2_decor_{}", 5}, {"wall_3_decor_{}", 2},     {"wall_4_decor_{}", 6},     {"tower_{}", 4},
        {"tower_{}_turret", 4}, {"catapult_0_decor_{}", 4}, {"catapult_1_decor_{}", 4}, {"tavern_{}", 6},
        {"bank_{}", 21},        {"garden_produce_{}", 5},
    };
    for (const auto& [pattern, count] : series) {
        for (int index = 0; index < count; ++index) {
            // The pattern is a run-time value, so fmt::runtime is needed to skip the compile-time
            // format check. A count of 5 covers indices 0 to 4: "wall_{}_gate" with index 3 gives
            // "wall_3_gate".
            const std::string id = fmt::format(fmt::runtime(pattern), index);
            EXPECT_TRUE(models.Has(id)) << id;
        }
    }
}

// Throwers stop 25 from the gate and archers reach 30: from further back, nobody could answer them.
TEST_F(WorldTest, TheFirstArcherStandsWithinFiveOfTheGateOnEveryWall) {
    // The limit of 5 is the archers' 30 less the throwers' 25. Archer slot 0 alone is measured,
    // once for each wall model.
    for (int wall = 0; wall < WorldLayout::kWallModelCount; ++wall) {
        EXPECT_LT(glm::distance(layout.OnWall("wall_archers", 0, wall).position, layout.At("gate").position), 5);
    }
}

TEST_F(WorldTest, ASoldierCanWalkThroughTheGateToTheEnemy) {
    Object& soldier = scene().Create("soldier", layout.At("friendly_spawn").position);
    auto& agent = soldier.Add<NavAgent>();
    agent.speed = 5;
    agent.SetDestination(layout.At("enemy_spawns").position);
    // Arrival means within 2 units of the spawn; a gate that blocked the path would leave the
    // soldier short of it.
    Step(400);
    EXPECT_LT(glm::distance(soldier.position(), layout.At("enemy_spawns").position), 2);
}

}  // namespace
}  // namespace hm
