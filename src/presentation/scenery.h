#pragma once

#include <memory>
#include <string>
#include <vector>

#include "presentation/world.h"

namespace hm {

class Terrain;
struct Model;

/// All that only dresses the world, from assets/world/terrain.json and scenery.json. It is worked out once and put
/// into any number of scenes.
class Scenery {
public:
    explicit Scenery(AssetFiles& assets);

    void Build(Object& parent) const;

private:
    struct Prop {
        Place place;
        bool castsShadow = true;
        bool animated = false;
    };
    struct AmbientEffect {
        std::string id;
        Vec3 position;
    };

    void ReadProp(const DataNode& node, const WorldLayout& layout);
    void Scatter(const DataNode& rule, const Terrain& terrain, const std::vector<GroundRect>& clearings);

    std::vector<std::shared_ptr<const Model>> ground_;
    std::vector<Prop> props_;
    std::vector<AmbientEffect> effects_;
};

}  // namespace hm
