/*
 * Walks navigation agents over flat ground by stepping a scene and reading where their objects
 * stand. Send makes an agent with a goal, SetField lays the ground with its obstacles, and Storm
 * uses both to send a crowd. Tests that call Send before any SetField show that an agent also
 * moves without a field.
 */
#include "platform/navigation/nav_agent.h"

#include <algorithm>

#include "platform/engine_fixture.h"
#include "platform/navigation/navigation.h"

namespace hm {
namespace {

class NavAgentTest : public EngineFixture {
protected:
    void SetField(std::vector<GroundRect> obstacles = {}) {
        scene().System<Navigation>().SetField({{{-140, -20}, {-70, 26}}, std::move(obstacles)});
    }
    NavAgent& Send(Vec3 from, Vec3 to) {
        auto& agent = scene().Create("unit", from).Add<NavAgent>();
        agent.SetDestination(to);
        return agent;
    }
    /// Sends an army at one point and returns where everybody stands afterwards.
    std::vector<Vec3> Storm(int count, Vec3 gate) {
        SetField();
        std::vector<NavAgent*> army;
        for (int index = 0; index < count; ++index) {
            army.push_back(&Send({-76, 0, -2 + 4.5f * static_cast<float>(index % 3)}, gate));
            army.back()->stoppingDistance = 5;
            // A frame passes after agents 0, 5, 10 and so on, so the army sets out in groups
            // instead of all at once.
            if (index % 5 == 0) Step();
        }
        Step(500);
        std::vector<Vec3> positions;
        for (NavAgent* agent : army) {
            positions.push_back(agent->object().position());
            agent->object().Destroy();
        }
        return positions;
    }
};

TEST_F(NavAgentTest, KeepsItsSpeedFacesAheadAndArrivesWhateverTheStep) {
    for (const float scale : {0.1f, 0.5f, 2.f}) {
        scene().SetTimeScale(scale);
        NavAgent& agent = Send({-80, 0.5f, 0}, {-120, 0, 0});
        agent.speed = 7.5f;
        // Fewer frames at a higher scale keep the scene time at 4 s: 400 frames of 0.1 s at scale
        // 0.1, 20 frames at scale 2. At speed 7.5 that is 30 units, from -80 to -110; the same
        // again more than covers the last 10.
        Step(static_cast<int>(40 / scale), 0.1f);
        EXPECT_NEAR(agent.object().position().x, -110, 1.5f) << scale;
        EXPECT_NEAR(agent.object().forward().x, -1, 0.01f);
        Step(static_cast<int>(40 / scale), 0.1f);
        EXPECT_LT(agent.RemainingDistance(), 0.4f) << scale;
        EXPECT_EQ(agent.velocity(), Vec3(0)) << scale;
        EXPECT_EQ(agent.object().position().y, 0);
        agent.object().Destroy();
    }
}

TEST_F(NavAgentTest, GoesAroundObstaclesAndStopsBeforeAGoalInsideOne) {
    // The second obstacle spans the whole depth of the field and holds the goal, 1 unit behind its
    // near edge at x -134.
    SetField({{{-102, -6}, {-98, 6}}, {{-140, -20}, {-134, 26}}});
    NavAgent& agent = Send({-90, 0, 0}, {-135, 0, 2.5f});
    for (int frame = 0; frame < 400; ++frame) {
        Step();
        const Vec3 at = agent.object().position();
        ASSERT_FALSE(std::abs(at.x + 100) < 2 && std::abs(at.z) < 6);
    }
    EXPECT_GT(agent.object().position().x, -134);
    EXPECT_LT(agent.RemainingDistance(), 2.5f);
}

TEST_F(NavAgentTest, StopsResumesAndFollowsItsObject) {
    NavAgent& agent = Send({-80, 0, 0}, {-120, 0, 0});
    Step(20);
    const Vec3 halted = agent.object().position();
    agent.isStopped = true;
    Step(20);
    EXPECT_EQ(agent.object().position(), halted);

    agent.isStopped = false;
    agent.object().SetPosition({-120, 0, 4});
    // The ground changes while the agent is under way; it must go on from where its object was
    // put, 4 units from the goal.
    SetField();
    Step(60);
    EXPECT_LT(agent.RemainingDistance(), 0.4f);

    // Warp also ends the journey: the agent stays at -90 instead of setting out for -120 again.
    agent.Warp({-90, 0, 0});
    Step(20);
    EXPECT_NEAR(agent.object().position().x, -90, 0.01f);
}

TEST_F(NavAgentTest, AnArmySpreadsAroundItsGoalTheSameWayEveryTime) {
    const Vec3 gate{-135, 0, 2.5f};
    const std::vector<Vec3> army = Storm(90, gate);
    EXPECT_GE(std::ranges::count_if(army, [&](Vec3 at) { return glm::distance(at, gate) <= 5.1f; }), 25);
    for (const Vec3& one : army) {
        EXPECT_LT(glm::distance(one, gate), 12);
        // Each position also finds itself, so a count of 1 means that nobody else stands within
        // 0.3.
        ASSERT_EQ(std::ranges::count_if(army, [&](Vec3 other) { return glm::distance(one, other) < 0.3f; }), 1);
    }
    EXPECT_EQ(Storm(90, gate), army);
}

}  // namespace
}  // namespace hm
