/*
 * Reads the world's layout file into named lists of places, wall heights and the field for
 * walking, and sets up the scene from it. The constructor checks the content while loading, and
 * the lookups by name and index throw a ContentError that names the file and the place. All and At
 * return references into the layout, so these are valid while it lives. BuildWorld passes the
 * field to Navigation and then has the scenery built under an object of its own.
 */
#include "presentation/world.h"

#include <fmt/core.h>

#include "platform/content/asset_files.h"
#include "platform/content/content_error.h"
#include "platform/content/data_node.h"
#include "platform/model/model_view.h"
#include "platform/navigation/navigation.h"
#include "platform/platform.h"
#include "platform/scene/scene.h"
#include "presentation/scenery.h"

namespace hm {
namespace {

constexpr std::string_view kLayoutFile = "world/layout.json";

}  // namespace

GroundRect ReadGroundRect(const DataNode& node) {
    const std::vector<DataNode> edges = node.Items();
    // Fail must not return, since the next line reads all four numbers.
    if (edges.size() != 4) node.Fail("must be [lowest x, lowest z, highest x, highest z]");
    return {{edges[0].Float(), edges[1].Float()}, {edges[2].Float(), edges[3].Float()}};
}

Place Place::Read(const DataNode& node) {
    // The values fill Place by position, so their order must follow its declaration.
    return {node["at"].Vector(), node.Float("yaw", 0), node.Float("scale", 1), node.Text("model", ""),
            node.Bool("work", false)};
}

WorldLayout::WorldLayout(AssetFiles& assets) {
    const DataNode layout = DataNode::Load(assets, kLayoutFile);
    for (const auto& [name, list] : layout["places"].Fields()) {
        // A name with an empty list gets no entry, so All reports it as unknown.
        for (const DataNode& place : list.Items()) places_[name].push_back(Place::Read(place));
    }
    for (const DataNode& height : layout["wallHeights"].Items()) wallHeights_.push_back(height.Float());
    // An exact match lets OnWall look up a height for each wall model.
    if (wallHeights_.size() != kWallModelCount) layout["wallHeights"].Fail("needs one height for each wall model");
    field_.walkable = ReadGroundRect(layout["walkable"]);
    for (const DataNode& obstacle : layout["obstacles"].Items()) field_.obstacles.push_back(ReadGroundRect(obstacle));
}

const std::vector<Place>& WorldLayout::All(std::string_view name) const {
    const auto list = places_.find(name);
    if (list == places_.end()) throw ContentError(fmt::format("{}: there is no place \"{}\"", kLayoutFile, name));
    return list->second;
}

const Place& WorldLayout::At(std::string_view name, int index) const {
    const std::vector<Place>& list = All(name);
    if (index < 0 || index >= std::ssize(list)) {
        throw ContentError(fmt::format("{}: \"{}\" has no place {}", kLayoutFile, name, index));
    }
    return list[static_cast<size_t>(index)];
}

std::vector<Vec3> WorldLayout::Positions(std::string_view name) const {
    std::vector<Vec3> positions;
    for (const Place& place : All(name)) positions.push_back(place.position);
    return positions;
}

// Works on a copy, so the layout keeps the height without the wall: a place at y 0.5 on a wall of
// height 3 comes back at 3.5. A wall model outside the list, negative ones included, makes at()
// throw std::out_of_range.
Place WorldLayout::OnWall(std::string_view name, int slot, int wallModel) const {
    Place place = At(name, slot);
    place.position.y += wallHeights_.at(static_cast<size_t>(wallModel));
    return place;
}

Object& AddStaticModel(Object& parent, const std::string& modelId, const Place& place) {
    // The model comes from modelId, which also names the object; the place's own model is not read
    // here.
    Object& object = parent.CreateChild(modelId);
    object.localPosition = place.position;
    object.localRotation = place.rotation();
    object.localScale = Vec3(place.scale);
    object.Add<ModelView>(modelId, true);
    return object;
}

void BuildWorld(Scene& scene) {
    // The field comes from the layout's rectangles, which are separate from its places, so moving
    // a place does not move an obstacle.
    scene.System<Navigation>().SetField(scene.platform().assets.Get<WorldLayout>().field());
    scene.platform().assets.Get<Scenery>().Build(scene.Create("Scenery"));
}

}  // namespace hm
