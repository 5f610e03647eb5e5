/*
 * Runs particle effects in a stepped scene and checks when they emit, fade and end, then feeds
 * faulty descriptions to the effect library. An effect made by SpawnEffect removes its object when
 * it has faded, while one added to an object as a component stays and can be played again.
 * ParticlesOf takes a snapshot of the particles alive at that moment.
 */
#include "platform/particles/particle_system.h"

#include <algorithm>

#include "platform/content/content_error.h"
#include "platform/content/data_node.h"
#include "platform/engine_fixture.h"
#include "platform/particles/effect.h"

namespace hm {
namespace {

class ParticleSystemTest : public EngineFixture {
protected:
    static std::vector<Particle> ParticlesOf(const ParticleSystem& system) {
        std::vector<Particle> particles;
        system.CollectParticles(1, particles);
        return particles;
    }
};

TEST_F(ParticleSystemTest, AStoppedEffectFadesOutAndRemovesItself) {
    // A handle and not a reference, because the effect destroys itself and the test must still be
    // able to ask whether it exists.
    Handle<ParticleSystem> fire = &SpawnEffect(scene(), "torch_fire", {});
    Step(100);
    ASSERT_TRUE(fire->IsEmitting());
    fire->Stop();
    Step(2);
    EXPECT_FALSE(ParticlesOf(*fire).empty());
    Step(15);
    EXPECT_FALSE(fire);
    EXPECT_TRUE(scene().System<ParticleSystems>().running().empty());
}

TEST_F(ParticleSystemTest, RunsForTheDurationItIsGivenAndPlaysAgain) {
    auto& fire = scene().Create("fire").Add<ParticleSystem>("torch_fire");
    fire.looping = false;
    fire.duration = 2.75f;
    // With frames of 0.05 s, 54 of them make 2.7 s, just short of the 2.75 s duration. The next 20
    // leave time for the last particles to die.
    Step(54);
    EXPECT_TRUE(fire.IsEmitting());
    Step(20);
    EXPECT_TRUE(ParticlesOf(fire).empty());
    fire.Play();
    Step(4);
    EXPECT_FALSE(ParticlesOf(fire).empty());
}

TEST_F(ParticleSystemTest, ParticlesStayWhereTheyWereBorn) {
    auto& fire = SpawnEffect(scene(), "torch_fire", {});
    for (int frame = 0; frame < 40; ++frame) {
        // The object moves before each frame, so it ends at x 40, and a particle's x tells when it
        // was born. If particles moved along with the object, they would all be near 40.
        fire.object().localPosition.x += 1;
        Step();
    }
    const std::vector<Particle> particles = ParticlesOf(fire);
    // minmax gives the smallest first, so `last` is the oldest particle, furthest behind, and
    // `first` the newest.
    const auto [last, first] = std::ranges::minmax(particles, {}, [](const Particle& each) { return each.position.x; });
    EXPECT_NEAR(first.position.x, 39, 1.5f);
    EXPECT_NEAR(last.position.x, 30, 2.5f);
}

TEST(EffectLibraryTest, NamesTheFaultyField) {
    // Each faulty text goes with a word that the error must contain: an unknown parent, an effect
    // that is its own parent, a colour that is no colour code, a misspelt key, and a range whose
    // ends are swapped.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"a": {"like": "b"}})", "like"},
        {R"({"a": {"like": "a"}})", "circle"},
        {R"({"a": {"emitters": [{"burst": 1, "life": 1, "size": 1, "colors": ["red"]}]}})", "colors"},
        {R"({"a": {"emitters": [{"burst": 1, "life": 1, "size": 1, "colours": []}]}})", "colours"},
        {R"({"a": {"emitters": [{"burst": 1, "life": [2, 1], "size": 1, "colors": ["#FFFFFF"]}]}})", "life"},
    };
    for (const auto& [text, word] : cases) {
        try {
            EffectLibrary library({DataNode::Parse(text, "test.json")});
            ADD_FAILURE() << "accepted " << text;
        } catch (const ContentError& error) {
            EXPECT_NE(std::string(error.what()).find(word), std::string::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace hm
