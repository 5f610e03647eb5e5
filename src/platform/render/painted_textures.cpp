#include "platform/render/painted_textures.h"

#include <cmath>
#include <vector>

#include "platform/core/random.h"
#include "platform/particles/effect.h"

namespace hm {
namespace {

using Texel = glm::vec<4, std::uint8_t>;

template <class Painter>
gl::Texture Paint(glm::ivec2 size, Painter colorAt) {
    std::vector<Texel> texels;
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) texels.emplace_back(glm::clamp(colorAt(x, y), 0.f, 1.f) * 255.f);
    }
    gl::Texture texture = gl::MakeTexture(size, GL_RGBA8, GL_LINEAR_MIPMAP_NEAREST);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    return texture;
}

/// 1 where `distance` is negative, with a narrow soft edge.
float Inside(float distance, float softness = 0.05f) {
    return glm::smoothstep(softness, -softness, distance);
}

float Falloff(float distance) {
    const float rest = glm::max(1 - distance, 0.f);
    return rest * rest * (3 - 2 * rest);
}

/// Brightness and coverage at `p`, which runs from -1 to 1 with y up.
Vec2 SpriteAt(ParticleSprite sprite, Vec2 p) {
    const float radius = glm::length(p);
    const Vec2 folded = glm::abs(p);
    const float around = std::atan2(p.y, p.x);
    switch (sprite) {
        case ParticleSprite::Glow:
            return {1, Falloff(radius) * (1 - 0.5f * radius)};
        case ParticleSprite::Spark:
            return {1, Inside(folded.x + folded.y * folded.y * 0.8f - 0.7f, 0.25f)};
        case ParticleSprite::Smoke:
            return {0.9f + 0.14f * p.y, Inside(radius - 0.62f - 0.17f * std::abs(std::sin(around * 3 + 0.4f)), 0.16f)};
        case ParticleSprite::Ring:
            return {1, Inside(radius - 0.9f) * std::pow(glm::min(radius / 0.82f, 1.f), 7.f)};
        case ParticleSprite::Debris:
            return {p.x + 2 * p.y > 0.1f ? 1.f : 0.7f,
                    Inside(radius * std::cos(std::fmod(around + 7, 2 * kPi / 5) - kPi / 5) - 0.68f)};
        case ParticleSprite::Star:
            return {1,
                    glm::max(Inside(std::sqrt(folded.x) + std::sqrt(folded.y) - 0.92f, 0.08f), Falloff(radius * 1.6f))};
        case ParticleSprite::Flame: {
            const float narrowing = 1 + 2.2f * std::pow(glm::max(p.y + 0.35f, 0.f), 2.f);
            const float edge = glm::length(Vec2(p.x * narrowing / 0.62f, (p.y + 0.3f) / (p.y > -0.3f ? 1.2f : 0.6f)));
            return {1, Inside(edge - 0.9f, 0.16f)};
        }
        case ParticleSprite::Shard:
            return {p.x < 0 ? 1.f : 0.78f, Inside(folded.x * 1.8f + folded.y - 0.92f)};
        case ParticleSprite::Disc:
            return {1, Inside(radius - 0.85f, 0.12f)};
        case ParticleSprite::Plus:
            return {1, Inside(glm::max(glm::min(folded.x, folded.y) - 0.27f, glm::max(folded.x, folded.y) - 0.85f))};
        case ParticleSprite::Bolt: {
            const float zigzag = std::asin(std::sin(p.y * 7)) * 0.22f + std::asin(std::sin(p.y * 17)) * 0.07f;
            const float off = std::abs(p.x - zigzag);
            return {1, glm::max(Inside(off - 0.11f), 0.4f * Falloff(off * 2.1f)) * Inside(folded.y - 0.88f, 0.1f)};
        }
        case ParticleSprite::Crescent:
            return {
                1, Inside(radius - 0.9f) * Inside(0.98f - glm::length(p + Vec2(0, 0.32f)), 0.14f) * Inside(-p.y, 0.2f)};
    }
    return {};
}

}  // namespace

gl::Texture PaintMottling() {
    constexpr int kSize = 512;
    struct Dabs {
        int count;
        float radius;
        float strength;
    };
    constexpr Dabs kLayers[] = {{70, 46, 0.075f}, {700, 12, 0.06f}, {5000, 3, 0.1f}};

    std::vector<float> light(kSize * kSize);
    Random random(7);
    for (const Dabs& layer : kLayers) {
        for (int dab = 0; dab < layer.count; ++dab) {
            const glm::ivec2 centre{random.Range(0, kSize), random.Range(0, kSize)};
            const float radius = layer.radius * random.Range(0.5f, 1.f);
            const float strength = dab % 2 ? layer.strength : -layer.strength;
            const int reach = static_cast<int>(radius) + 1;
            for (int y = -reach; y <= reach; ++y) {
                for (int x = -reach; x <= reach; ++x) {
                    const glm::ivec2 at = (centre + glm::ivec2(x, y)) & (kSize - 1);
                    light[static_cast<size_t>(at.y * kSize + at.x)] +=
                        strength * Inside(glm::length(Vec2(x, y)) / radius - 0.8f, 0.2f);
                }
            }
        }
    }
    // Lighter is warmer, darker is cooler.
    gl::Texture texture = Paint({kSize, kSize}, [&](int x, int y) {
        return Color(0.5f + light[static_cast<size_t>(y * kSize + x)] * Vec3(1.15f, 0.85f, 0.6f), 1);
    });
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    return texture;
}

gl::Texture PaintParticleSprites() {
    constexpr int kSize = 128;
    gl::Texture texture = Paint({kSize * kParticleSpriteCount, kSize}, [](int x, int y) {
        const Vec2 paint =
            SpriteAt(static_cast<ParticleSprite>(x / kSize), (Vec2(x % kSize, y) + 0.5f) * (2.f / kSize) - 1.f);
        return Color(Vec3(paint.x), paint.y);
    });
    // In smaller mipmaps than this the sprites would run into each other.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 3);
    return texture;
}

}  // namespace hm
