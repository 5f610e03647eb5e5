#pragma once

#include <memory>
#include <vector>

#include "platform/core/math.h"
#include "platform/navigation/nav_field.h"

namespace hm {

class DataNode;
struct Model;

/// A smooth chance value from 0 to 1 that changes over about one unit. It is the same on every run.
float GroundNoise(Vec2 at);

/// The land: a level valley among hills, with roads, water and fields painted on it in strokes.
class Terrain {
public:
    explicit Terrain(const DataNode& description);

    float HeightAt(Vec2 at) const;
    /// Whether any stroke comes within `margin` of the spot.
    bool IsPainted(Vec2 at, float margin) const;
    /// In world coordinates, and in pieces small enough to be culled.
    std::vector<std::shared_ptr<const Model>> BuildModels() const;

private:
    /// One coat of a stroke. Each is narrower than the one below.
    struct Coat {
        float halfWidth;
        Color color;
    };
    struct Stroke {
        /// Evenly spaced along a smooth curve.
        std::vector<Vec2> spine;
        std::vector<Coat> coats;
        float height;
        /// The size of the stones on its top coat; 0 for none.
        float paving;

        float DistanceTo(Vec2 at) const;
    };

    std::shared_ptr<const Model> BuildTile(Vec2 corner) const;
    static std::shared_ptr<const Model> BuildStroke(const Stroke& stroke);

    GroundRect extent_;
    GroundRect valley_;
    float hillHeight_;
    Color darkGrass_;
    Color lightGrass_;
    std::vector<Stroke> strokes_;
};

}  // namespace hm
