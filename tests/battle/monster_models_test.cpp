/*
 * Puts each of the 24 monsters into a scene on its own and drives its animator by hand, to check
 * the triggers, events and sockets that a fight relies on. Event callbacks count blows and breaths
 * while the frames are stepped.
 */
#include <string>

#include "platform/animation/animator.h"
#include "platform/engine_fixture.h"
#include "platform/model/model.h"

namespace hm {
namespace {

constexpr int kMonsters = 24;
constexpr int kFirstDragon = 19;

using MonsterModelsTest = EngineFixture;

// A monster's strength is its damage for one blow, so no choice of attack may change how often it strikes.
TEST_F(MonsterModelsTest, EveryAttackStrikesAtTheSamePaceAndOnlyDragonsBreatheFire) {
    for (int index = 0; index < kMonsters; ++index) {
        const std::string id = "monster_" + std::to_string(index);
        SCOPED_TRACE(id);
        const Handle<Object> monster = scene().Create(id);
        const Handle<ModelView> view = monster->Add<ModelView>(id);
        ASSERT_TRUE(view->model());
        const Handle<Animator> animator = monster->Add<Animator>();
        for (const char* trigger : {"FightIdle", "Run", "Die_1", "Die_2"}) {
            EXPECT_TRUE(animator->HasTrigger(trigger)) << trigger;
        }

        int blows = 0;
        int breaths = 0;
        animator->OnEvent("MeleeAttackEvent", [&] { ++blows; });
        animator->OnEvent("DragonAttackEvent", [&] { ++breaths; });
        for (const char* attack : {"Attack_1", "Attack_2"}) {
            blows = 0;
            // The trigger is set again before every step, so the attack repeats without a pause.
            // 180 steps of 0.1 make 18 seconds, and 12 blows in them are one per 1.5 seconds.
            for (int frame = 0; frame < 180; ++frame) {
                animator->SetTrigger(attack);
                Step(1, 0.1f);
            }
            EXPECT_NEAR(blows, 12, 1) << attack;
        }

        const bool dragon = index >= kFirstDragon;
        // Unlike the blows, the breaths are not reset between the attacks, so fire from either one
        // marks a dragon.
        EXPECT_EQ(breaths > 0, dragon);
        EXPECT_EQ(view->model()->FindSocket("mouth") != nullptr, dragon);
        EXPECT_TRUE(view->model()->FindSocket("overhead"));
        monster->Destroy();
    }
}

}  // namespace
}  // namespace hm
