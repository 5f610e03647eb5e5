/*
 * Works out from two data files where the ground, props, scattered models and ambient effects
 * stand, and puts them into a scene on demand. The constructor does all the reading and random
 * placing; Build only creates objects from the stored lists and can run again for another parent.
 * Scattering depends on the terrain for heights and painted ground, and the terrain is dropped
 * when the constructor ends.
 */
#include "presentation/scenery.h"

#include <algorithm>

#include "platform/animation/animator.h"
#include "platform/content/asset_files.h"
#include "platform/content/data_node.h"
#include "platform/core/random.h"
#include "platform/model/model_view.h"
#include "platform/particles/particle_system.h"
#include "presentation/terrain.h"

namespace hm {
namespace {

/// Scattered things gather in clusters about this many of their spacings across.
constexpr float kClusterSize = 2.7f;

// Clamping leaves a point as it is only when the rectangle holds it, edges included: in 0 to 10,
// the point (12, 5) becomes (10, 5) and fails.
bool IsWithinAny(const std::vector<GroundRect>& rects, Vec2 at) {
    return std::ranges::any_of(rects, [&](const GroundRect& rect) { return glm::clamp(at, rect.min, rect.max) == at; });
}

}  // namespace

Scenery::Scenery(AssetFiles& assets) {
    const Terrain terrain(DataNode::Load(assets, "world/terrain.json"));
    ground_ = terrain.BuildModels();

    const DataNode scenery = DataNode::Load(assets, "world/scenery.json");
    for (const DataNode& prop : scenery["props"].Items()) ReadProp(prop, assets.Get<WorldLayout>());
    for (const DataNode& effect : scenery["effects"].Items()) {
        effects_.push_back({effect["effect"].Text(), effect["at"].Vector()});
    }
    std::vector<GroundRect> clearings;
    for (const DataNode& clearing : scenery["clearings"].Items()) clearings.push_back(ReadGroundRect(clearing));
    for (const DataNode& rule : scenery["scatter"].Items()) Scatter(rule, terrain, clearings);
}

void Scenery::ReadProp(const DataNode& node, const WorldLayout& layout) {
    Prop prop{.place = node.Has("place") ? layout.At(node["place"].Text(), node.Int("index", 0)) : Place::Read(node),
              .animated = node.Bool("animated", false)};
    prop.place.model = node["model"].Text();
    // Each copy is stored before the step is added, so the first stays at the place: x 5, a count
    // of 3 and a step of 2 give 5, 7 and 9.
    for (int copy = 0; copy < node.Int("count", 1); ++copy) {
        props_.push_back(prop);
        prop.place.position += node.Vector("step", {});
    }
}

void Scenery::Scatter(const DataNode& rule, const Terrain& terrain, const std::vector<GroundRect>& clearings) {
    std::vector<std::string> models;
    for (const DataNode& model : rule["models"].Items()) models.push_back(model.Text());
    if (models.empty()) rule["models"].Fail("needs a model");
    const float spacing = rule["spacing"].Float();
    // A step of zero would keep the loops over the area from ever ending.
    if (spacing <= 0) rule["spacing"].Fail("must be positive");
    const float cover = rule.Float("cover", 1);
    const float scale = rule.Float("scale", 1);
    const float margin = rule.Float("margin", 0);
    const bool anywhere = rule.Bool("anywhere", false);
    const bool castsShadow = rule.Bool("shadow", true);

    Random random(static_cast<std::uint64_t>(rule.Int("seed", 1)));
    const Vec2 clusterShift(random.Range(0.f, 100.f));
    for (const DataNode& areaNode : rule["areas"].Items()) {
        const GroundRect area = ReadGroundRect(areaNode);
        for (float z = area.min.y; z < area.max.y; z += spacing) {
            for (float x = area.min.x; x < area.max.x; x += spacing) {
                // One candidate per grid cell, kept a tenth of the spacing from the cell's edges,
                // so neighbours are at least a fifth of it apart. The braces fix the order of the
                // two draws.
                const Vec2 at = Vec2(x, z) + Vec2{random.Range(0.1f, 0.9f), random.Range(0.1f, 0.9f)} * spacing;
                // With a spacing of 10 the noise changes over 27 units, which makes the clusters.
                // It stays within 0 and 1, so the default cover of 1 rejects nothing.
                if (at.y > area.max.y || GroundNoise(at / (spacing * kClusterSize) + clusterShift) > cover) continue;
                if (!anywhere && (IsWithinAny(clearings, at) || terrain.IsPainted(at, margin))) continue;
                props_.push_back({{.position = {at.x, terrain.HeightAt(at), at.y},
                                   .yaw = random.Range(0.f, 360.f),
                                   .scale = scale * random.Range(0.8f, 1.2f),
                                   .model = random.Pick(models)},
                                  castsShadow});
            }
        }
    }
}

void Scenery::Build(Object& parent) const {
    for (const auto& model : ground_) parent.CreateChild("ground").Add<ModelView>(model, true).castsShadow = false;
    for (const Prop& prop : props_) {
        Object& object = AddStaticModel(parent, prop.place.model, prop.place);
        ModelView& view = *object.Get<ModelView>();
        view.castsShadow = prop.castsShadow;
        view.isStatic = !prop.animated;
        if (prop.animated) object.Add<Animator>();
    }
    for (const AmbientEffect& effect : effects_) {
        Object& object = parent.CreateChild(effect.id);
        object.localPosition = effect.position;
        object.Add<ParticleSystem>(effect.id);
    }
}

}  // namespace hm
