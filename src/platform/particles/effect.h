#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace hm {

class AssetFiles;
class DataNode;

/// The pictures that particles are drawn with.
enum class ParticleSprite { Glow, Spark, Smoke, Ring, Debris, Star, Flame, Shard, Disc, Plus, Bolt, Crescent };
inline constexpr int kParticleSpriteCount = 12;

/// One stream of like particles. docs/assets.md describes each field.
struct Emitter {
    enum class Shape { Sphere, Disc, Ring };
    enum class Facing { Camera, Ground, Upright, Motion };
    /// Each particle draws its own value from `low` to `high`.
    struct Range {
        float low = 0;
        float high = 0;
    };

    ParticleSprite sprite = ParticleSprite::Glow;
    Facing facing = Facing::Camera;
    bool additive = true;
    /// The particles move with the object instead of staying behind in the world.
    bool attached = false;

    int burst = 0;
    float rate = 0;
    float delay = 0;
    Range life;

    Shape shape = Shape::Sphere;
    float radius = 0;
    Vec3 offset{};
    Vec3 direction = kUp;
    float spread = 0;
    Range speed;
    Range outward;
    float gravity = 0;
    float drag = 0;
    float swirl = 0;

    Range size;
    float stretch = 1;
    Range angle;
    Range spin;
    /// Both are spread evenly over a particle's life.
    std::vector<float> growth;
    std::vector<Color> colors;
};

/// A visual effect: emitters that start together.
struct Effect {
    /// How long the emitters with a rate run, and how often a looping effect repeats its bursts.
    float duration = 1;
    bool looping = false;
    float scale = 1;
    std::vector<Emitter> emitters;
    /// The longest that a particle is seen after the emitters stop.
    float afterglow = 0;
};

/// Every effect of assets/effects, by id.
class EffectLibrary {
public:
    explicit EffectLibrary(AssetFiles& assets);
    /// From documents that each map ids to effects.
    explicit EffectLibrary(const std::vector<DataNode>& documents);

    /// Null for an unknown id.
    const Effect* Find(std::string_view id) const;
    std::vector<std::string> Ids() const;

private:
    std::map<std::string, Effect, std::less<>> effects_;
};

}  // namespace hm
