/*
 * Paints two textures on the CPU from formulas. Both go through Paint, which asks a function for
 * each texel's colour, uploads the result and makes its mipmaps. The mottling first sums thousands
 * of dabs in a float array and then turns the sums into colours, while the sprites are worked out
 * point by point from distances to their outlines. The shape functions return brightness in x and
 * coverage in y. Paint leaves its texture bound, and its callers rely on that when they set
 * parameters afterwards.
 */
#include "platform/render/painted_textures.h"

#include <cmath>
#include <vector>

#include "platform/core/random.h"
#include "platform/particles/effect.h"

namespace hm {
namespace {

using Texel = glm::vec<4, std::uint8_t>;

// Fills the texels row by row from y = 0, the order in which the upload reads them. Colours are
// clamped to between 0 and 1 and lose their fraction when stored, so 0.5 becomes 127.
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
    // The edges are given in reverse, so the result falls as `distance` grows: with a softness of
    // 0.05 it is 1 at -0.05, 0.5 at 0 and 0 at 0.05. The softness must not be 0, which would
    // divide by zero.
    return glm::smoothstep(softness, -softness, distance);
}

// Fades from 1 at distance 0 through 0.5 at 0.5 to 0 at 1 and beyond. The distance must not be
// negative: -1 would give -4.
float Falloff(float distance) {
    const float rest = glm::max(1 - distance, 0.f);
    return rest * rest * (3 - 2 * rest);
}

/// A heap of balls, each lit from above.
Vec2 Billow(Vec2 p) {
    // Centre and radius of each. Later balls are painted over earlier ones, so the order decides
    // which is in front.
    constexpr Vec3 kBalls[] = {{-0.1f, 0.4f, 0.45f},   {0.42f, 0.16f, 0.43f},  {-0.46f, 0.02f, 0.4f},
                               {0.26f, -0.36f, 0.44f}, {-0.22f, -0.38f, 0.4f}, {0, 0, 0.42f}};
    Vec2 paint{0.85f, 0};
    for (const Vec3 ball : kBalls) {
        const Vec2 within = (p - Vec2(ball)) / ball.z;
        const float cover = Inside(glm::length(within) - 1, 0.22f);
        paint = {Lerp(paint.x, 0.96f + 0.17f * within.y, cover), glm::max(paint.y, cover)};
    }
    return {paint.x + 0.25f * Falloff(glm::length(p)), paint.y};
}

/// A lopsided stone with a flat top and a facet to each side.
Vec2 Stone(Vec2 p) {
    struct Side {
        float degrees, reach, light;
    };
    constexpr Side kSides[] = {{10, 0.74f, 0.8f},   {62, 0.62f, 1.1f},  {118, 0.7f, 1.25f},
                               {185, 0.76f, 0.88f}, {245, 0.6f, 0.68f}, {305, 0.7f, 0.58f}};
    float out = 0, light = 1;
    // The side that the point lies furthest towards, as a share of that side's reach, decides; the
    // outline is where that share is 1. At (0.5, 0) the side at 10 degrees wins with 0.67 and
    // gives its light of 0.8.
    for (const Side& side : kSides) {
        const float toward =
            glm::dot(p, Vec2(std::cos(Radians(side.degrees)), std::sin(Radians(side.degrees)))) / side.reach;
        if (toward <= out) continue;
        out = toward;
        light = side.light;
    }
    return {out < 0.5f ? 1 : light, Inside(out - 1)};
}

/// Below 1 within a swaying tongue of fire that is round at its root, the origin, and pointed at the top.
float Tongue(Vec2 p, float halfWidth, float height) {
    const float risen = glm::max(p.y / height, 0.f);
    // The growing factor narrows the flame: halfway up, `across` counts 1.6 times, which puts the
    // edge 0.54 half-widths from the swaying middle.
    const float across = (p.x - 0.12f * risen * std::sin(risen * 6)) * (1 + 2.4f * risen * risen);
    return glm::length(Vec2(across / halfWidth, p.y > 0 ? risen : p.y / halfWidth));
}

Vec2 Flame(Vec2 p) {
    const float middle = Tongue(p + Vec2(0, 0.4f), 0.48f, 1.3f);
    const float left = Tongue(p + Vec2(0.3f + 0.2f * p.y, 0.35f), 0.3f, 0.75f);
    const float right = Tongue(p + Vec2(-0.3f - 0.2f * p.y, 0.3f), 0.28f, 0.9f);
    const float heart = Tongue(p + Vec2(0, 0.45f), 0.3f, 0.75f);
    // The smallest of the three distances joins the tongues into one outline; the heart only adds
    // brightness, up to 2.3.
    return {1 + 1.3f * Inside(heart - 0.9f, 0.45f), Inside(glm::min(middle, glm::min(left, right)) - 0.95f, 0.12f)};
}

/// Brightness and coverage at `p`, which runs from -1 to 1 with y up. A brightness from 1 to 3 burns the particle's
/// colour out towards white, which gives a flame its yellow heart.
Vec2 SpriteAt(ParticleSprite sprite, Vec2 p) {
    const float radius = glm::length(p);
    const Vec2 folded = glm::abs(p);
    switch (sprite) {
        case ParticleSprite::Glow:
            return {1, Falloff(radius) * (1 - 0.5f * radius)};
        case ParticleSprite::Spark: {
            const float off = folded.x + folded.y * folded.y * 0.8f;
            return {1 + 0.8f * Falloff(off * 2), Inside(off - 0.7f, 0.25f)};
        }
        case ParticleSprite::Smoke:
            return Billow(p);
        case ParticleSprite::Ring:
            // The ninth power leaves the inside almost clear: halfway to 0.87 the coverage is
            // about 0.002.
            return {1 + 0.7f * Inside(0.86f - radius, 0.03f),
                    Inside(radius - 0.9f, 0.025f) * std::pow(glm::min(radius / 0.87f, 1.f), 9.f)};
        case ParticleSprite::Debris:
            return Stone(p);
        case ParticleSprite::Star:
            // The square roots pull the sides in: the points reach 0.85 along the axes, but the
            // diagonal only 0.21 in x and y.
            return {1 + 2 * Falloff(radius * 2),
                    glm::max(Inside(std::sqrt(folded.x) + std::sqrt(folded.y) - 0.92f, 0.08f), Falloff(radius * 1.6f))};
        case ParticleSprite::Flame:
            return Flame(p);
        case ParticleSprite::Shard:
            return {(p.x < 0 ? 1.2f : 0.8f) + (p.y > 0 ? 0.15f : 0), Inside(folded.x * 1.8f + folded.y - 0.92f)};
        case ParticleSprite::Disc:
            return {1, Inside(radius - 0.85f, 0.12f)};
        case ParticleSprite::Plus: {
            const float out = glm::max(glm::min(folded.x, folded.y) - 0.32f, glm::max(folded.x, folded.y) - 0.88f);
            return {0.6f + 0.8f * Inside(out + 0.13f), Inside(out)};
        }
        case ParticleSprite::Bolt: {
            // The arcsine of a sine is a triangle wave, so the bolt has straight strokes with
            // sharp corners.
            const float zigzag = std::asin(std::sin(p.y * 7)) * 0.22f + std::asin(std::sin(p.y * 17)) * 0.07f;
            const float off = std::abs(p.x - zigzag);
            return {1 + 2 * Inside(off - 0.06f),
                    glm::max(Inside(off - 0.14f), 0.4f * Falloff(off * 2.1f)) * Inside(folded.y - 0.88f, 0.1f)};
        }
        case ParticleSprite::Crescent:
            // What is left of a disc of radius 0.9 when a larger one, centred lower, is cut out:
            // at x = 0 it spans about 0.66 to 0.9.
            return {
                1 + Inside(0.8f - radius),
                Inside(radius - 0.9f) * Inside(0.98f - glm::length(p + Vec2(0, 0.32f)), 0.14f) * Inside(-p.y, 0.2f)};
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
            // Dabs lighten and darken in turn, which keeps the average near mid-grey.
            const float strength = dab % 2 ? layer.strength : -layer.strength;
            const int reach = static_cast<int>(radius) + 1;
            for (int y = -reach; y <= reach; ++y) {
                for (int x = -reach; x <= reach; ++x) {
                    // The mask wraps dabs around the borders, so that the pattern repeats without
                    // a seam: -3 becomes 509. It works only while kSize is a power of two.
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
    // At mipmap level 3, the last one used, a sprite is still 16 texels wide.
    constexpr int kSize = 128;
    gl::Texture texture = Paint({kSize * kParticleSpriteCount, kSize}, [](int x, int y) {
        // The enum's values serve as columns, so they must run from 0 without gaps. The half
        // samples texel centres, and row 0 is the sprite's bottom.
        const Vec2 paint =
            SpriteAt(static_cast<ParticleSprite>(x / kSize), (Vec2(x % kSize, y) + 0.5f) * (2.f / kSize) - 1.f);
        // Red holds the brightness up to 1, and green half of the rest.
        return Color(paint.x, (paint.x - 1) / 2, 0, paint.y);
    });
    // In smaller mipmaps than this the sprites would run into each other.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 3);
    return texture;
}

}  // namespace hm
