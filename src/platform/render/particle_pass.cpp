#include "platform/render/particle_pass.h"

#include <algorithm>
#include <cmath>

#include "platform/particles/particle_system.h"

namespace hm {
namespace {

/// Light that only added would bleach to white on sunlit ground, so it also covers a little.
constexpr float kAdditiveCover = 0.55f;
/// A flat particle lies no lower than this, clear of the roads.
constexpr float kLowestHeight = 0.16f;
/// No particle is taken to stray further from its effect.
constexpr float kEffectReach = 24;

void AddSprite(const Particle& particle, const Viewpoint& viewpoint, SpriteBatch& sprites) {
    const Emitter& emitter = *particle.emitter;
    const Vec2 half = Vec2(1, emitter.stretch) * (particle.size / 2);
    Vec3 centre = particle.position;
    Vec3 right = viewpoint.right;
    Vec3 up = viewpoint.up;
    float angle = Radians(particle.angle);
    float nearer = particle.size / 2;
    switch (emitter.facing) {
        case Emitter::Facing::Camera:
            break;
        case Emitter::Facing::Ground:
            right = kRight;
            up = kForward;
            centre.y = std::max(centre.y, kLowestHeight);
            nearer = 0;
            break;
        case Emitter::Facing::Upright:
            up = kUp;
            centre.y += half.y;
            nearer = 0;
            break;
        case Emitter::Facing::Motion:
            angle += std::atan2(glm::dot(particle.velocity, right), glm::dot(particle.velocity, up));
            break;
    }
    // Brought towards the eye and shrunk to match, a sprite looks the same and is not cut by the ground.
    const float shrink = std::max(1 - nearer / glm::distance(centre, viewpoint.eye), 0.5f);
    const float sine = std::sin(angle) * shrink, cosine = std::cos(angle) * shrink;
    sprites.Add(emitter.sprite, Lerp(viewpoint.eye, centre, shrink), (right * cosine - up * sine) * half.x,
                (up * cosine + right * sine) * half.y, particle.color, emitter.additive ? kAdditiveCover : 1);
}

}  // namespace

int DrawParticles(Scene& scene, const Viewpoint& viewpoint, float share, SpriteBatch& sprites, ScreenTiles& drawnOn) {
    std::vector<std::pair<float, const ParticleSystem*>> seen;
    for (const ParticleSystem* system : scene.System<ParticleSystems>().running()) {
        const Vec3 position = system->object().position();
        if (viewpoint.Sees({position - kEffectReach, position + kEffectReach})) {
            seen.emplace_back(glm::distance(position, viewpoint.eye), system);
        }
    }
    std::ranges::stable_sort(seen, std::greater(), [](const auto& entry) { return entry.first; });
    std::vector<Particle> particles;
    for (const auto& [distance, system] : seen) system->CollectParticles(share, particles);
    for (const Particle& particle : particles) AddSprite(particle, viewpoint, sprites);

    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE_MINUS_SRC_ALPHA);
    const int triangles = sprites.Draw(viewpoint.viewProjection, drawnOn);
    gl::ResetState();
    return triangles;
}

}  // namespace hm
