#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/navigation/nav_field.h"

namespace hm {

class AssetFiles;
class DataNode;
class Object;
class Scene;

/// A spot in the kingdom, and what stands there if that is always the same.
struct Place {
    Vec3 position{};
    float yaw = 0;
    float scale = 1;
    std::string model;
    /// On a villager's walk: a stop for work, not only for a rest.
    bool work = false;

    Quat rotation() const { return Euler(0, yaw, 0); }

    static Place Read(const DataNode& node);
};

/// From [lowest x, lowest z, highest x, highest z].
GroundRect ReadGroundRect(const DataNode& node);

/// Where everything in the kingdom is, from assets/world/layout.json. docs/world.md lists the names and the models
/// that go with them. Reached as `assets.Get<WorldLayout>()`.
class WorldLayout {
public:
    static constexpr int kWallModelCount = 5;

    explicit WorldLayout(AssetFiles& assets);

    /// An unknown name or index is a fault in the game's own content, and throws `ContentError`.
    const std::vector<Place>& All(std::string_view name) const;
    const Place& At(std::string_view name, int index = 0) const;
    std::vector<Vec3> Positions(std::string_view name) const;
    /// A place of "wall_archers", "wall_wizards" or "wall_heroes", lifted onto the walkway of that wall model.
    Place OnWall(std::string_view name, int slot, int wallModel) const;

    const NavField& field() const { return field_; }

private:
    std::map<std::string, std::vector<Place>, std::less<>> places_;
    std::vector<float> wallHeights_;
    NavField field_;
};

/// Adds a child of `parent` that shows a model that never moves, at `place` within it. It is named after the model.
Object& AddStaticModel(Object& parent, const std::string& modelId, const Place& place = {});

/// Builds all that never changes (the land, the woods, the houses, the producers' buildings) and gives the scene its
/// walkable field. The wall, towers, catapults, tavern, bank and produce belong to the code that changes them.
void BuildWorld(Scene& scene);

}  // namespace hm
