/*
 * Casts rays through a small scene laid out along the camera's central line and checks what they
 * meet first. No frame is stepped between the changes and the casts, so hiding or destroying an
 * object must count at once.
 */
#include "platform/physics/physics.h"

#include "platform/engine_fixture.h"
#include "platform/physics/collider.h"
#include "platform/scene/camera.h"

namespace hm {
namespace {

using PhysicsTest = EngineFixture;

TEST_F(PhysicsTest, ARayMeetsTheNearestRunningColliderThenTheGround) {
    scene().Create("camera", {0, 10, -10}, Euler(45, 0, 0)).Add<Camera>();
    Object& crate = scene().Create("crate", {0, 2, -2}, Euler(45, 0, 0));
    crate.Add<BoxCollider>(Vec3(1, 1, 2));
    Object& ball = scene().Create("ball", {0, 5, -5});
    ball.localScale = Vec3(2);
    ball.Add<SphereCollider>(0.5f);
    const Physics& physics = scene().System<Physics>();
    const Vec2 centre = screen.size() / 2.f;

    EXPECT_EQ(physics.RaycastFromScreen(centre)->object, &ball);
    // The ball's centre is 5 * sqrt(2) from the camera, and its radius is 0.5 times the scale of
    // 2, so the ray meets it 1 unit earlier.
    EXPECT_NEAR(physics.RaycastFromScreen(centre)->distance, 5 * std::sqrt(2.f) - 1, 1e-3f);
    // A hit on the ground is still a result, but with no object.
    EXPECT_FALSE(physics.RaycastFromScreen(centre + Vec2(120, 0))->object);

    ball.SetActive(false);
    EXPECT_EQ(physics.RaycastFromScreen(centre)->object, &crate);
    // The crate is tilted like the camera, so the ray meets its face squarely, half of its depth
    // of 2 before the centre.
    EXPECT_NEAR(physics.RaycastFromScreen(centre)->distance, 8 * std::sqrt(2.f) - 1, 1e-3f);
    EXPECT_FALSE(physics.Raycast({{0, 3, -9}, {0, 0, -1}})) << "the crate is behind this ray, the sky before it";

    crate.Destroy();
    EXPECT_NEAR(glm::length(physics.RaycastFromScreen(centre)->point), 0, 1e-3f);
}

}  // namespace
}  // namespace hm
